#include "core/IdentityQuery.h"

#include "core/ReplyFields.h"
#include "core/TextProcedures.h"
#include "core/cFileINI.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/Windows1252.h"
#include "platform/net/HttpTransfer.h"
#include "platform/ui/Dialogs.h"

#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// The text a browser shows of the page: the page as it came for a plain
// text answer, the text of its elements for an HTML one.
QString pageText(const QByteArray& page) {
    const QString text = kl::windows1252::decode(page);
    if (!Qt::mightBeRichText(text)) return text;
    return QTextDocumentFragment::fromHtml(text).toPlainText();
}

QString identityOf(const QString& answer) {
    if (!answer.toUpper().contains(QStringLiteral("RISPOSTA: OK"))) return {};
    // Line ends around the identity go too: it is put into a query, which
    // a line break or a NUL inside it would end or cut.
    const QString identity = EstraiElementoSplit(answer, QStringLiteral(";"), 1).trimmed();
    const CampoLetto<QString> read = TestoDiRisposta(identity);
    if (!read)
        throw kl::AppError(kl::err::TypeMismatch,
                           RigaCampoRifiutato(QStringLiteral("BRINA"), QStringLiteral("identità"), identity,
                                              read.motivo));
    return *read;
}

}  // namespace

QString Brina2(kl::HttpTransfer& trasferimento) {
    try {
        g_cFileINI.setSezione(QStringLiteral("CONNESSIONE"));
        const QString url = g_cFileINI.Leggi(QStringLiteral("BRINA"), QString());
        return identityOf(pageText(trasferimento.OpenURL(url)));
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("Brina2"));
        kl::MsgBox(QStringLiteral("Errore in Modulo.General::Brina2 :") + e.numberAndDescription(), kl::vbCritical,
                   QStringLiteral("ERRORE"));
        return {};
    }
}
