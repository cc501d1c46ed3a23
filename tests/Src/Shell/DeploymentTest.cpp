#include "Deployment.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Where the service addresses come from, and which may carry the user's password and token.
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

    // Build, administrator's file, environment, option: each later one wins, the log line names
    // where each value came from, and an address in the file obeys the same rule as any other.
    void laterSourcesWin()
    {
        QTemporaryDir folders;
        const QString file = folders.filePath("second/Norvane/Trellion.conf");
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile conf(file);
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write(
            "# set by IT\n[Deployment]\nauthUrl = https://auth.school.example/a,b\n"
            "backendUrl = https://file.school.example\nauthClaim = https://school.example/authorization\n"
            "analyticsUrl = http://analytics.school.example/track/?data=\nlanguage = es\n");
        conf.close();
        qputenv("XDG_CONFIG_DIRS",
            (folders.filePath("first") + "::relative:" + folders.filePath("second")).toUtf8());
        QCOMPARE(Deployment::administratorFile(), file);
        qunsetenv("XDG_CONFIG_DIRS");

        qputenv("TRELLION_BACKEND_URL", "https://environment.school.example");
        qputenv("TRELLION_LANG", "de");
        QCommandLineParser parser;
        Deployment::addOptions(parser);
        QVERIFY(parser.parse({ "Trellion", "--lang", "en" }));
        Deployment deployment;
        deployment.authClaim = "from-the-build";
        deployment.analyticsToken = "token";
        deployment.apply(parser, file);
        qunsetenv("TRELLION_BACKEND_URL");
        qunsetenv("TRELLION_LANG");

        QCOMPARE(deployment.authUrl, QString("https://auth.school.example/a,b"));
        QCOMPARE(deployment.backendUrl, QString("https://environment.school.example"));
        QCOMPARE(deployment.authClaim, QString("https://school.example/authorization"));
        QVERIFY(deployment.analyticsUrl.isEmpty());
        QCOMPARE(deployment.language, QString("en"));
        QCOMPARE(deployment.origins,
            QStringList({ "Deployment: authUrl [auth.school.example] from " + file,
                "Deployment: backendUrl [environment.school.example] from the environment "
                "(TRELLION_BACKEND_URL)",
                "Deployment: authClaim [https://school.example/authorization] from " + file,
                "Deployment: analyticsUrl [analytics.school.example] from " + file,
                "Deployment: language [en] from the command line (--lang)" }));
        QCOMPARE(deployment.refusals.keys(), QStringList { "TRELLION_ANALYTICS_URL" });
        QVERIFY(deployment.missing().isEmpty());

        Deployment unset;
        unset.apply(parser, QString());
        QCOMPARE(unset.origins.first(), QString("Deployment: authUrl not set"));
        QCOMPARE(unset.missing().size(), 2);
        QVERIFY(unset.missing().first().startsWith("authUrl is not set"));
    }
};

QTEST_GUILESS_MAIN(DeploymentTest)
#include "DeploymentTest.moc"
