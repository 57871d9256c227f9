#include "CofinancingFixture.h"

#include "core/ProgramFolder.h"

using kl::test::ScriptedReply;

CofinancingFixture::CofinancingFixture() = default;

void CofinancingFixture::replyWithFile(const QList<QByteArray>& records) {
    services.rescript(servicePath(), ScriptedReply::container({{"calc_KL5500_id_attivita.tx1", records}}));
}

void CofinancingFixture::expectQuestion(kl::Answer answer) {
    dialogs
        .expectMessage(
            "Al fine di effettuare il Ricalcolo delle percentuali di cofinanziamento privato\r\n"
            "è necessario procedere all'Attivazione del collegamento con Internet.\r\n"
            "Procedere solo dopo aver aperto la connessione \r\ncon il vostro Provider")
        .withTitle("Ricalcolo delle percentuali di cofinanziamento privato.")
        .withIcon(kl::Icon::Information)
        .withButtons(kl::Buttons::OkCancel)
        .answer(answer);
}

QString CofinancingFixture::replyFile() const { return kl::inProgramFolder(kFileCofinanziamento); }

QByteArray percentRecord(int idAttivita, const char* ip, int codice, int perc) {
    return QStringLiteral("#%1#,#%2#,#%3#,#0#,#%4#")
        .arg(idAttivita)
        .arg(QLatin1String(ip))
        .arg(codice)
        .arg(perc)
        .toLatin1();
}
