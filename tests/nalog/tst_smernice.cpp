// The Group Policy templates of the slip window's presets, as the IT service copies
// them to the domain's central store: well-formed, every policy writing a value the
// program reads (and no value read that no policy sets), both languages complete, the
// texts' limits the fields' own. On Windows (under Wine) the policy key itself is
// tried: a policy's value beats the installer's, and a broken one is refused with its
// source named.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include "engine/granice.h"
#include "nalog/postavke.h"

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace {

const QString kFolder = QStringLiteral(KB_POLICY_DIR);

struct Element {
    QString name;
    QXmlStreamAttributes attributes;
};

// Every element of a file, in order; a file that is not well-formed fails the test.
QList<Element> read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QList<Element> out;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            out.append({xml.name().toString(), xml.attributes()});
    if (xml.hasError())
        qFatal("%s, line %lld: %s", qPrintable(path), xml.lineNumber(), qPrintable(xml.errorString()));
    return out;
}

QString attribute(const Element& e, const char* name) {
    return e.attributes.value(QLatin1String(name)).toString();
}

// The ids an ADML defines: "string.X" and "presentation.X".
QSet<QString> defined(const QString& adml) {
    QSet<QString> out;
    for (const Element& e : read(adml))
        if (e.name == QLatin1String("string") || e.name == QLatin1String("presentation"))
            out << e.name + QLatin1Char('.') + attribute(e, "id");
    return out;
}

}  // namespace

class TestSmernice : public QObject {
    Q_OBJECT

private slots:
    void templatesMatchTheProgram() {
        const QList<Element> admx = read(kFolder + QStringLiteral("/KontrolniBroj.admx"));
        QSet<QString> values, used;
        const QString key = QString::fromLatin1(nalog::kKljucSmernica).section(QLatin1Char('\\'), 1);
        const QRegularExpression reference(QStringLiteral(R"(\$\((string|presentation)\.([^)]+)\))"));
        for (const Element& e : admx) {
            for (const QXmlStreamAttribute& a : e.attributes)
                for (auto m = reference.globalMatch(a.value().toString()); m.hasNext();) {
                    const auto r = m.next();
                    used << r.captured(1) + QLatin1Char('.') + r.captured(2);
                }
            if (e.name == QLatin1String("policy")) QCOMPARE(attribute(e, "key"), key);
            if (const QString v = attribute(e, "valueName"); !v.isEmpty()) values << v;
            // A text's longest value is its field's.
            if (e.name == QLatin1String("text") && attribute(e, "id") == QLatin1String("Sifra"))
                QCOMPARE(attribute(e, "maxLength").toULongLong(), engine::kCifaraSifre);
            if (e.name == QLatin1String("text") && attribute(e, "id") == QLatin1String("Svrha"))
                QCOMPARE(attribute(e, "maxLength").toULongLong(), engine::kZnakovaSvrhe);
        }
        QSet<QString> read;
        for (const nalog::Kljuc& k : nalog::kKljucevi) read << QString::fromLatin1(k.registar);
        QCOMPARE(values, read);

        const QSet<QString> serbian = defined(kFolder + QStringLiteral("/sr-Latn-RS/KontrolniBroj.adml"));
        const QSet<QString> english = defined(kFolder + QStringLiteral("/en-US/KontrolniBroj.adml"));
        QCOMPARE(serbian, english);
        QVERIFY2(serbian.contains(used), qPrintable(QStringList((used - serbian).values()).join(u' ')));
    }

#ifdef Q_OS_WIN
    // The registry as a domain's PC has it: the installer's values, some beaten by
    // policy, one policy value broken.
    void policyBeatsTheInstaller() {
        qunsetenv("KB_NALOG_CONF");
        QSettings installer(QString::fromLatin1(nalog::kKljucInstalacije), QSettings::NativeFormat);
        QSettings policy(QString::fromLatin1(nalog::kKljucSmernica), QSettings::NativeFormat);
        installer.setValue(QStringLiteral("Racun"), QStringLiteral("840-743324843-18"));
        installer.setValue(QStringLiteral("Svrha"), QStringLiteral("KAZNA"));
        installer.setValue(QStringLiteral("Sifra"), QStringLiteral("289"));
        installer.setValue(QStringLiteral("Primalac"), QString());
        policy.setValue(QStringLiteral("Svrha"), QStringLiteral("UPLATA PO PREKRŠAJNOM NALOGU"));
        policy.setValue(QStringLiteral("Sifra"), QStringLiteral("953"));
        policy.setValue(QStringLiteral("Pismo"), QStringLiteral("cirilica"));
        policy.setValue(QStringLiteral("LatinicaUKodu"), 0);
        installer.sync();
        policy.sync();
        const nalog::Postavke p = nalog::procitajPostavke();
        policy.remove(QString());
        installer.remove(QStringLiteral("Racun"));
        installer.remove(QStringLiteral("Svrha"));
        installer.remove(QStringLiteral("Sifra"));
        installer.remove(QStringLiteral("Primalac"));

        QCOMPARE(p.racun, QStringLiteral("840-743324843-18"));
        QCOMPARE(p.svrha, QStringLiteral("UPLATA PO PREKRŠAJNOM NALOGU"));
        QCOMPARE(p.sifra, QString());  // the policy's, refused; never the installer's
        QVERIFY(p.primalac.isEmpty());
        QCOMPARE(p.pismo, nalog::Pismo::Cirilica);
        QCOMPARE(p.latinicaUKodu, false);
        QCOMPARE(p.odbijeno.size(), 1);
        QVERIFY2(p.odbijeno.first().startsWith(
                     QStringLiteral("Podešeno polje „Šifra plaćanja“ (smernica grupe) nije upotrebljeno: ")),
                 qPrintable(p.odbijeno.first()));
    }
#endif
};

QTEST_MAIN(TestSmernice)
#include "tst_smernice.moc"
