#include "ClientCompanySharesFixture.h"

#include "calc/ClientCompanyShareState.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

void ClientCompanySharesFixture::SetUp() {
    CalcFixture::SetUp();
    reimpostaModuloQuote();
    g_TotQuotePrivateCommittenti = -1;
    g_Provenienza.clear();
    gruppo(40, "N");
    gruppo(41, "N");
    corso(kAttivita, "C", 0, 0, 200);
    sql(QStringLiteral("UPDATE Corsi SET Rendicontato = 'S', CodPercorso = 1, AnnoInizio = 2009, ProgrAttivita = 7 "
                       "WHERE IdAttivita = %1")
            .arg(kAttivita));
}

void ClientCompanySharesFixture::azienda(int id, int stato, const QString& ip, const QStringList& colonne,
                                         const QString& tabella) {
    QString nomi = QStringLiteral(
        "IdAttivita, NumPratica, AnnGest, AzGruppoOperatore, AzCodOperatore, "
        "StatoAvanzamento, AzIpAddress, AzCodice, AzCompSubCodice");
    QString valori = QStringLiteral("%1, '2009/1234', '2009', 'A', 1, %2, '%3', 1, 0").arg(id).arg(stato).arg(ip);
    for (const QString& c : colonne) {
        const int uguale = c.indexOf(QLatin1Char('='));
        nomi += QStringLiteral(", ") + c.left(uguale);
        valori += QStringLiteral(", ") + c.mid(uguale + 1);
    }
    sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabella, nomi, valori));
}

void ClientCompanySharesFixture::dichiarazione(const QString& tabella, int id, const QString& anno, int quadrimestre,
                                               const QString& ip, const QString& allievi, const QString& pubblico,
                                               const QString& privato) {
    sql(QStringLiteral("INSERT INTO %1 (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, AzCompSubCodice, "
                       "NumAllievi, ContribPubblico, ContribPrivato, CostoTotale) VALUES (%2, '%3', %4, '%5', 1, 0, "
                       "%6, %7, %8, Null)")
            .arg(tabella)
            .arg(id)
            .arg(anno)
            .arg(quadrimestre)
            .arg(ip, allievi, pubblico, privato));
}

void ClientCompanySharesFixture::voceApprovata(int id, int gruppo, int spesa, int codice, double euro, double totEuro,
                                               const QString& allieviValore) {
    if (number(QStringLiteral("SELECT Count(*) FROM Centri_di_Costo_Spese WHERE Cod_Gruppo = %1 AND Cod_Spesa = %2")
                   .arg(gruppo)
                   .arg(spesa)) == 0) {
        voce(gruppo, spesa, QString::number(codice));
        sql(QStringLiteral("UPDATE Centri_di_Costo_Spese SET SoloCofinanziamento = '%1' WHERE Cod_Gruppo = %2 AND "
                           "Cod_Spesa = %3")
                .arg(gruppo == 41 ? "S" : "N")
                .arg(gruppo)
                .arg(spesa));
    }
    approvata(id, gruppo, spesa, euro, totEuro, 0, 18, allieviValore);
}

void ClientCompanySharesFixture::tabellaDiLavoro(const QString& nome, const QString& colonne) {
    sql(QStringLiteral("SELECT %1 INTO %2 FROM AziendeCorsi WHERE IdAttivita = -1").arg(colonne, nome));
}

QString ClientCompanySharesFixture::cifra(double valore) { return QString::number(valore, 'g', 17); }

QString ClientCompanySharesFixture::quota(const QString& ip, double pubblica, double privata) {
    return ip + QLatin1Char('|') + cifra(pubblica) + QLatin1Char('|') + cifra(privata);
}

QStringList ClientCompanySharesFixture::quote(const QString& tabella, const QString& pubblica, const QString& privata) {
    QStringList righe;
    const auto rs = g_dbKL5500->openRecordset(QStringLiteral("SELECT AzIpAddress, %1, %2 FROM %3 ORDER BY AzIpAddress")
                                                  .arg(pubblica, privata, tabella),
                                              kl::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        righe << quota(rs->field(0).stringValue(), rs->field(1).numberValue(), rs->field(2).numberValue());
    return righe;
}

void ClientCompanySharesFixture::esempioChiusura() {
    voceApprovata(kAttivita, 40, 1, 4, 900, 9000, "10");
    voceApprovata(kAttivita, 40, 2, 99, 0, 1000, "Null");
    voceApprovata(kAttivita, 41, 1, 99, 0, 1000, "Null");
    dichiarata(kAttivita, 2009, 99, 40, 1, "9", "0");
    dichiarata(kAttivita, 2009, 99, 41, 1, "1", "0");
    azienda(kAttivita, 18, "A", {"NumAllievi=6", "ContribPubblico=5000", "ContribPrivato=0", "PercMinPrivato=0"});
    azienda(kAttivita, 18, "B", {"NumAllievi=4", "ContribPubblico=3500", "ContribPrivato=0", "PercMinPrivato=0"});
    azienda(kAttivita, 40, "A", {"NumAllievi=3", "PercMinPrivato=10"});
    azienda(kAttivita, 40, "B", {"NumAllievi=4", "PercMinPrivato=10"});
}

QString ClientCompanySharesFixture::erroreMaturate(int numero, const QString& descrizione, int id) {
    return QStringLiteral(
               "Errore: %1 - %2\r\ndurante il calcolo della Quota Pubblica Maturata e della Quota di "
               "Cofinanziamento Maturata per il corso %3")
        .arg(numero)
        .arg(descrizione)
        .arg(id);
}

QString ClientCompanySharesFixture::erroreRiconosciuto(int numero, const QString& descrizione, int id) {
    return QStringLiteral(
               "Errore: %1 - %2\r\ndurante il calcolo della Quota Pubblica a Riconosciuto e della Quota di "
               "Cofinanziamento a Riconosciuto per il corso %3")
        .arg(numero)
        .arg(descrizione)
        .arg(id);
}
