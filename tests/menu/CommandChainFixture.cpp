#include "CommandChainFixture.h"

#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/RunMode.h"

CommandChainFixture::CommandChainFixture() = default;

CommandChainFixture::~CommandChainFixture() {
    kl::setRawCommandLine(QString());
    g_RAmmesso = false;
    g_ProvPratica.clear();
    g_Decentrato.clear();
    g_StrutturaProgetto.clear();
    g_ProseguiStampaAnomalie = false;
}

FinestreComando CommandChainFixture::finestre() {
    FinestreComando f;
    f.attesa = [this](const QString& didascalia) { eventi << "attesa:" + didascalia; };
    f.fineAttesa = [this] { eventi << "fineAttesa"; };
    f.notaInformativa = [this] { eventi << "nota"; };
    f.anomalie = [this] {
        eventi << "anomalie";
        g_ProseguiStampaAnomalie = proseguiAnomalie;
    };
    f.apri = [this] { eventi << "apri"; };
    f.scarica = [this] { eventi << "scarica"; };
    return f;
}

void CommandChainFixture::trasmesso(const QString& anno, const QString& periodo) {
    sql(QStringLiteral("INSERT INTO Trasmessi (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, "
                       "NumPratica, NumTrasm) VALUES ('A', 417, '%1', '%2', 60, '2009', '2009/1234', 1)")
            .arg(anno, periodo));
}

void CommandChainFixture::stampato(const QString& anno, const QString& periodo, const QString& dataStampa) {
    sql(QStringLiteral("INSERT INTO Stampati (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, "
                       "NumPratica, DataStampa) VALUES ('A', 417, '%1', '%2', 60, '2009', '2009/1234', '%3')")
            .arg(anno, periodo, dataStampa));
}

void CommandChainFixture::dichiarato(int anno, int periodo, double euro) {
    for (int id : {1001, 1002, 1003})
        sql(QStringLiteral("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Euro) VALUES "
                           "(%1, %2, %3, 0, %4)")
                .arg(id)
                .arg(anno)
                .arg(periodo)
                .arg(euro));
}

void CommandChainFixture::datiPratica(const QString& senza) {
    QList<QByteArray> righe;
    auto rs = g_dbKL5500->openRecordset(
        "SELECT IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa FROM Corsi_Spese_Approvate");
    for (; !rs->eof(); rs->moveNext()) {
        const QString id = kl::CStr(rs->field(0)), gruppo = kl::CStr(rs->field(1)), spesa = kl::CStr(rs->field(2));
        if (id + "." + gruppo + "." + spesa == senza) continue;
        righe << QStringLiteral("#%1#,#%2#,#%3#,#%4#,#%1#,#10#,#0#,#1000#,#100#,##")
                     .arg(id, gruppo, spesa, kl::CStr(rs->field(3)))
                     .toLatin1();
    }
    services.rescript(percorso("DATIPRATICHE"),
                      kl::test::ScriptedReply::text(contenitoreConTesta({{"kl_spese.txt", righe}})));
}

void CommandChainFixture::controllaAspetto(const QHash<QString, Aspetto>& aspetti) const {
    for (const ScriptedDialogs::Record& r : dialogs.shown()) {
        const auto a = aspetti.constFind(r.text);
        if (a == aspetti.cend()) continue;
        EXPECT_EQ(r.title, a->titolo) << qPrintable(r.text);
        EXPECT_EQ(r.icon, a->icona) << qPrintable(r.text);
    }
}
