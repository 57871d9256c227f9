#include "ConsuntivoCommittentiFixture.h"

#include "core/Globals.h"

void ConsuntivoCommittentiFixture::SetUp() {
    ClientCompanySharesFixture::SetUp();
    g_IdAttivita = kAttivita;
    g_AzIpAddress.clear();
    g_AzCodice = 0;
    g_AzCompSubCodice = 0;
    g_AzStatoAvanzamento = 0;
    g_conferma.clear();
    g_PrimaAttivazioneSez1 = false;
    g_RiapriConsuntivo = false;
    g_ConsuntivoStampato = false;
}

void ConsuntivoCommittentiFixture::preparaAttivita(bool sez1) {
    gruppo(50, "N", "S");
    gruppo(51, "N", "N");
    voce(50, 0, "Null", "MACRO A");
    voce(51, 0, "Null", "MACRO B");
    voceApprovata(kAttivita, 40, 1, 4, 900, 9000, "10");
    voceApprovata(kAttivita, 40, 2, 99, 0, 1000, "Null");
    voceApprovata(kAttivita, 41, 1, 99, 0, 500, "Null");
    const struct {
        const char* tabella;
        int gruppo, spesa, macro;
    } mappe[] = {{"CdC_Ms_Attivita", 40, 1, 50},
                 {"CdC_Ms_Attivita", 40, 2, 51},
                 {"Cdc_Ms_Azienda", 41, 1, 50},
                 {"Cdc_Ms_Azienda", 40, 2, 51}};
    for (const auto& m : mappe)
        sql(QStringLiteral(
                "INSERT INTO %1 (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) VALUES "
                "(60, '2009', %2, 0, %3, %4)")
                .arg(QLatin1String(m.tabella))
                .arg(m.macro)
                .arg(m.gruppo)
                .arg(m.spesa));
    if (sez1)
        sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES "
                           "(%1, 50, 0, 100)")
                .arg(kAttivita));
}

void ConsuntivoCommittentiFixture::committente(int stato, const QString& ip, int ordine, const QString& allievi,
                                               const QString& percentuale, const QStringList& altre) {
    QString nomi = QStringLiteral(
        "IdAttivita, NumPratica, AnnGest, AzGruppoOperatore, AzCodOperatore, StatoAvanzamento, AzIpAddress, AzCodice, "
        "AzCompSubCodice, AzCompDenominazione, AzCodFiscale, NumAllievi, PercMinPrivato");
    QString valori = QStringLiteral("%1, '2009/1234', '2009', 'G', %2, %3, '%4', 1, 0, 'Azienda %4', 'CF%4', %5, %6")
                         .arg(kAttivita)
                         .arg(ordine)
                         .arg(stato)
                         .arg(ip, allievi, percentuale);
    for (const QString& c : altre) {
        const int uguale = c.indexOf(QLatin1Char('='));
        nomi += QStringLiteral(", ") + c.left(uguale);
        valori += QStringLiteral(", ") + c.mid(uguale + 1);
    }
    sql(QStringLiteral("INSERT INTO AziendeCorsi (%1) VALUES (%2)").arg(nomi, valori));
}

void ConsuntivoCommittentiFixture::treCommittenti() {
    const struct {
        const char* ip;
        int ordine;
        const char* allievi;
    } aziende[] = {{"C", 1, "2"}, {"A", 2, "3"}, {"B", 3, "5"}};
    for (const auto& a : aziende) {
        committente(18, QLatin1String(a.ip), a.ordine, QStringLiteral("4"));
        committente(40, QLatin1String(a.ip), a.ordine, QLatin1String(a.allievi));
    }
}

void ConsuntivoCommittentiFixture::consuntivoSalvato(double macro50, double macro51, const QString& azienda,
                                                     const QString& importo50, const QString& importo51) {
    for (const auto& [macro, importo] : {std::pair{50, macro50}, std::pair{51, macro51}})
        sql(QStringLiteral("INSERT INTO ConsuntiviAttivita (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                           "TotaleSpesa) VALUES (%1, %2, 0, %1, %3)")
                .arg(kAttivita)
                .arg(macro)
                .arg(importo));
    for (const auto& [macro, importo] : {std::pair{50, importo50}, std::pair{51, importo51}})
        sql(QStringLiteral("INSERT INTO ConsuntiviAzienda (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, "
                           "Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, TotaleSpesa) VALUES (%1, '%2', 1, 0, %3, 0, "
                           "%1, %4)")
                .arg(kAttivita)
                .arg(azienda)
                .arg(macro)
                .arg(importo));
}

void ConsuntivoCommittentiFixture::esempioSalvataggio() {
    esempioChiusura();
    sql(QStringLiteral(
            "INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (%1, 50, "
            "0, 0)")
            .arg(kAttivita));
    sql("INSERT INTO CdC_MS (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) VALUES (60, '2009', "
        "50, 0, 40, 1)");
    sql("UPDATE Direttiva SET TotContrConsuntivo = 'N'");
}
