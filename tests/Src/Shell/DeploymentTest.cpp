#include "Deployment.h"

#include <QCommandLineParser>
#include <QTest>

// Which service addresses may carry the user's password and token; judged on the values alone.
class DeploymentTest : public QObject {
    Q_OBJECT

private slots:
    void addressRule_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("unset") << "" << true;
        QTest::newRow("https") << "https://auth.school.example/api" << true;
        QTest::newRow("https, upper-case scheme") << "HTTPS://auth.school.example" << true;
        QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:8080" << true;
        QTest::newRow("http to 127.8.9.10") << "http://127.8.9.10/v1" << true;
        QTest::newRow("http to localhost") << "http://LocalHost:9000" << true;
        QTest::newRow("http to [::1]") << "http://[::1]:9000" << true;
        QTest::newRow("http to a network host") << "http://auth.school.example" << false;
        QTest::newRow("http to another address") << "http://192.0.2.5" << false;
        QTest::newRow("http to a look-alike host") << "http://127.0.0.1.school.example" << false;
        QTest::newRow("unknown scheme") << "ftp://auth.school.example" << false;
        QTest::newRow("no scheme") << "auth.school.example" << false;
        QTest::newRow("user and password") << "https://admin:secret@auth.school.example" << false;
        QTest::newRow("user on loopback") << "http://admin@127.0.0.1:9000" << false;
    }

    void addressRule()
    {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        QCOMPARE(Deployment::insecurity(url).isEmpty(), accepted);
    }

    // A refused value is left unset, named in one line without its credentials, and only the
    // cloud's own addresses stop the sign-in.
    void refusedValuesAreUnset()
    {
        qputenv("TRELLION_ANALYTICS_URL", "http://analytics.school.example/track/?data=");
        QCommandLineParser parser;
        Deployment::addOptions(parser);
        QVERIFY(parser.parse({ "Trellion", "--auth-url", "https://admin:secret@auth.school.example",
            "--backend-url", "http://127.0.0.1:9000" }));

        Deployment deployment;
        deployment.apply(parser);
        qunsetenv("TRELLION_ANALYTICS_URL");
        QVERIFY(deployment.authUrl.isEmpty());
        QVERIFY(deployment.analyticsUrl.isEmpty());
        QCOMPARE(deployment.backendUrl, QString("http://127.0.0.1:9000"));
        QCOMPARE(deployment.refusals.keys(), QStringList({ "TRELLION_ANALYTICS_URL", "TRELLION_AUTH_URL" }));
        QCOMPARE(deployment.refusals.value("TRELLION_AUTH_URL"),
            QString("TRELLION_AUTH_URL (--auth-url) refused: an address must not hold a user name or "
                    "password [auth.school.example]"));
        QVERIFY(!deployment.isCloudSecure());

        deployment.refusals.remove("TRELLION_AUTH_URL");
        QVERIFY(deployment.isCloudSecure());
    }
};

QTEST_GUILESS_MAIN(DeploymentTest)
#include "DeploymentTest.moc"
