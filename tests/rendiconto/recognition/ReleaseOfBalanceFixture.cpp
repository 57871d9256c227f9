#include "ReleaseOfBalanceFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>

using namespace kl::test::fixture;

ReleaseOfBalanceFixture::ReleaseOfBalanceFixture() { dossier.addFinalReport(); }

ReleaseOfBalanceFixture::~ReleaseOfBalanceFixture() {
    g_ProvPratica.clear();
    g_DecurtazioneAllievi = false;
    g_RendicontoTrasmesso = false;
    g_DescrDirettiva.clear();
    g_PathMdb.clear();
    g_StampaInCorso = false;
}

void ReleaseOfBalanceFixture::preparaReport() {
    g_PathApp = program.folder() + "/";
    g_PathMdb = g_dbKL5500->name();
    QDir().mkpath(program.folder() + "/resources/reports");
    QFile::copy(QStringLiteral(KL_REPORTS_DIR "/R1_Verb_Rend.xml"),
                program.folder() + "/resources/reports/R1_Verb_Rend.xml");
}

void ReleaseOfBalanceFixture::prepara() {
    costruisci();
    g_ProvPratica = QStringLiteral("TO");
    g_DecurtazioneAllievi = false;
    sql("UPDATE Corsi SET Rendicontato = 'S', Prov_Pratica = 'TO', CommittentiGestitiRicon = 'N'");
    sql("DELETE * FROM Caratteristiche");
    sql("DELETE * FROM CaratteristicheDecurtazioni");
    quotaPubblica(kCorso, 10000);
    quotaPubblica(kCorsoAccorpato, 5000);
    quotaPubblica(kIntervento, 0);
}

void ReleaseOfBalanceFixture::quotaPubblica(int idAttivita, double euro) {
    sql(QStringLiteral("DELETE * FROM Riconosciuti WHERE IdAttivita = %1 AND Cod_Gruppo_M = 17").arg(idAttivita));
    sql(QStringLiteral("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                       "Totale_Spesa, Totale_Spesa_Euro) VALUES (%1, 17, 0, %1, 0, %2)")
            .arg(idAttivita)
            .arg(euro, 0, 'f', 2));
}

void ReleaseOfBalanceFixture::caratteristica(int idAttivita, int codice, const QString& certificata,
                                             int percentuale) {
    sql(QStringLiteral("INSERT INTO Caratteristiche (CodArgomento, CodCaratteristica, CodDiret, NumPratica, AnnGest, "
                       "Descrizione, IdAttivita, Risposta, RispostaValidata, RispostaCertificata) VALUES (1, %1, 60, "
                       "'2009/1234', '2009', 'Caratteristica %1', %2, 'S', 'S', '%3')")
            .arg(codice)
            .arg(idAttivita)
            .arg(certificata));
    if (percentuale > 0)
        sql(QStringLiteral("INSERT INTO CaratteristicheDecurtazioni (CodArgomento, CodDiret, AnnGest, "
                           "CodCaratteristica, SigProv, PercDecurtazione) VALUES (1, 60, '2009', %1, 'TO', %2)")
                .arg(codice)
                .arg(percentuale));
}

void ReleaseOfBalanceFixture::rata(const QString& tipo, int progr, double importo, const QString& dataMandato) {
    sql(QStringLiteral("INSERT INTO Pratica_Rata (GrupOpe, Operatore, AnnGest, NumPratica, TipoRata, ProgrRata, "
                       "PercRata, ImportoRata, TotaleProgrAnticipo, DataStampaMandato) VALUES ('A', 417, '2009', "
                       "'2009/1234', '%1', %2, 40, %3, %3, %4)")
            .arg(tipo)
            .arg(progr)
            .arg(importo, 0, 'f', 2)
            .arg(dataMandato.isEmpty() ? QStringLiteral("Null") : QLatin1Char('#') + dataMandato + QLatin1Char('#')));
}

QString ReleaseOfBalanceFixture::importoMemorizzato(int idAttivita) {
    return rows(QStringLiteral("SELECT ImportoDecurtazioni FROM Corsi WHERE IdAttivita = %1").arg(idAttivita)).value(0);
}
