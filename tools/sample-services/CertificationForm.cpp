#include "CertificationForm.h"

#include "platform/ini/IniFile.h"
#include "support/ServiceStandIn.h"

#include <QStringList>
#include <QUrl>

namespace sample_services {

namespace {

// A text as rich text writes it: the control characters "\", "{" and "}"
// escaped, every character beyond ASCII as its Windows-1252 byte ("\'e0"),
// a character that encoding lacks as "?".
QByteArray rtf(const QString& text) {
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u >= 0x20 && u < 0x80) {
            out += static_cast<char>(u);
        } else if (u >= 0xA0 && u <= 0xFF) {
            out += "\\'" + QByteArray::number(u, 16);
        } else {
            out += '?';
        }
    }
    return out;
}

const char* const kLinea = "______________________________";

}  // namespace

QByteArray certificationForm() {
    const QString linea = QString::fromLatin1(kLinea);
    const QStringList campi{
        QStringLiteral("Pratica n.: ") + linea,
        QStringLiteral("Anno di gestione: ") + linea,
        QStringLiteral("Operatore: ") + linea,
        QString(),
        QStringLiteral("Revisore (cognome e nome): ") + linea,
        QStringLiteral("Codice fiscale: ") + linea,
        QStringLiteral("Società di revisione: ") + linea,
        QStringLiteral("Iscrizione al registro dei revisori: D.M. n. ________ del ________"),
        QStringLiteral("Pubblicazione dell'iscrizione: n. ________ del ________"),
        QString(),
        QStringLiteral("Esito della revisione: ") + linea,
        QStringLiteral("Note: ") + linea,
        QString(),
        QStringLiteral("Data: ________________        Firma del revisore: ") + linea,
    };
    const QString titolo = QStringLiteral("Certificazione del Revisore");
    const QString avvertenza = QStringLiteral(
        "Da compilare a cura del revisore incaricato della certificazione del rendiconto della pratica.");
    // A4, margins of 2 cm (in twips), Times New Roman; the title centred in
    // bold at 16 points, the note below it at 11, the fields at 12.
    QByteArray doc = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\r\n";
    doc += "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\r\n";
    doc += "{\\pard\\qc\\b\\fs32 " + rtf(titolo) + "\\par}\r\n";
    doc += "{\\pard\\qc\\fs22 " + rtf(avvertenza) + "\\par}\r\n";
    doc += "\\pard\\fs24\\sb120\\par\r\n";
    for (const QString& campo : campi) doc += rtf(campo) + "\\par\r\n";
    return doc + "}\r\n";
}

void publishCertificationForm(kl::test::ServiceStandIn& services, const QString& iniPath) {
    const kl::IniFile ini(iniPath);
    const QString sezione = QStringLiteral("CERTIFICAZIONE REVISORE");
    const QString indirizzo = ini.read(sezione, QStringLiteral("SCARICO"), QString()).trimmed() +
                              ini.read(sezione, QStringLiteral("NOMEDOC"), QString()).trimmed();
    kl::test::ScriptedReply modulo = kl::test::ScriptedReply::text(certificationForm());
    modulo.contentType = "application/msword";
    services.script(QUrl(indirizzo).path(), modulo);
}

}  // namespace sample_services
