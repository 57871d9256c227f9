#include "SendFixture.h"

#include "core/Globals.h"
#include "core/ProgramVersion.h"
#include "core/ReceiptsConnection.h"
#include "platform/ui/RunMode.h"
#include "transmission/TransmissionGlobals.h"

const QString SendFixture::kUpload = QStringLiteral("/cgi-bin/fp/upload/allegati_fp_upload");

SendFixture::SendFixture() {
    using kl::test::ScriptedReply;
    costruisci();
    impostaVersioneProgramma({2, 5, 31});
    imposta("CONNESSIONE", "HOSTUPLOAD", services.baseUrl() + "/");
    services.script(percorso("VERSIONE"), ScriptedReply::text("2.5.31#2.5.31#"));
    services.script(QUrl(program.setting("CONNESSIONE", "BRINA")).path(),
                    ScriptedReply::text("RISPOSTA: OK;12345678901"));
    services.script(percorso("REGISTRATRASMISSIONE"), ScriptedReply::text("Scrittura effettuata"));
    services.script(kUpload, ScriptedReply::text("Trasmissione completata con successo"));
    g_DataDichiarazione = QStringLiteral("15/04/2009");
    ChiudiConnessioneVX7310();
}

SendFixture::~SendFixture() {
    resetVersioneProgramma();
    g_ModoEsecuzione.clear();
    g_DataDichiarazione.clear();
    g_TestoTrasmissione.clear();
    g_ProgressivoInvioDPS.clear();
    g_NumInstall.clear();
    g_FileDPS.clear();
    g_Email.clear();
}
