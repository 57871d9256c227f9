#include "CalcFixture.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/ui/RunMode.h"

void CalcFixture::SetUp() {
    build();
    g_StrutturaProgetto = QStringLiteral("N");
    g_ModoEsecuzione.clear();
    sql("DELETE * FROM TblMaturatiParziali");
    sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N'");
    sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'S' WHERE Cod_Gruppo = 17");
    gruppo(30, "N");
    corso(kCorso, "C", 0, 0, 200);
    corso(kAccorpato1, "C", kCorso, 1, 100);
    corso(kAccorpato2, "C", kCorso, 2, 50);
    for (const VoceConteggio& v : kVociConteggio) {
        voce(30, v.spesa, QString::fromLatin1(v.codice));
        approvata(kCorso, 30, v.spesa, 10, 1000, 40);
        approvata(kAccorpato1, 30, v.spesa, 10, 300, 20);
        approvata(kAccorpato2, 30, v.spesa, 10, 200, 10);
        approvata(kAccorpato2, 30, v.spesa, 10, 5000, 10, 30);
        for (const QString& tabella : {QStringLiteral("Val_Att_e_Ore"), QStringLiteral("Val_Att_e_Ore_Provvi")}) {
            dichiarata(kCorso, 2009, 1, 30, v.spesa, "12", "30", tabella);
            dichiarata(kAccorpato1, 2009, 1, 30, v.spesa, "5", "8", tabella);
            dichiarata(kAccorpato2, 2009, 1, 30, v.spesa, "3", "4", tabella);
        }
        dichiarata(kCorso, 2009, 99, 30, v.spesa, "12", "30");
    }
}

void CalcFixture::corso(int id, const QString& tipo, int principale, int progrAccorp, int durata, int allieviPrevisti) {
    sql(QStringLiteral("INSERT INTO Corsi (ConteggioContrPrivato, IdAttivita, TipoAttivita, CodDiret, AnnGest, "
                       "NumPratica, IdCorsoPrincipale, ProgrAccorp, DurataAnnOre, AllieviPrevisti, Rendicontato) "
                       "VALUES (99, %1, '%2', 60, '2009', '2009/1234', %3, %4, %5, %6, '')")
            .arg(id)
            .arg(tipo)
            .arg(principale == 0 ? id : principale)
            .arg(progrAccorp)
            .arg(durata)
            .arg(allieviPrevisti));
}

void CalcFixture::approvata(int id, int gruppo, int spesa, double euro, double totEuro, double oreSpesa, int stato,
                            const QString& allieviValore) {
    sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
                       "IdCorsoPrincipale, Euro, TotEuro, Ore_Spesa, Allievi_Valore) VALUES (%1, %2, %3, %4, %1, %5, "
                       "%6, %7, %8)")
            .arg(id)
            .arg(gruppo)
            .arg(spesa)
            .arg(stato)
            .arg(euro, 0, 'g', 15)
            .arg(totEuro, 0, 'g', 15)
            .arg(oreSpesa, 0, 'g', 15)
            .arg(allieviValore));
}

void CalcFixture::dichiarata(int id, int anno, int quadrimestre, int gruppo, int spesa, const QString& valAtt,
                             const QString& ore, const QString& tabella) {
    sql(QStringLiteral("INSERT INTO %1 (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
                       "VALUES (%2, %3, %4, %5, %6, %7, %8)")
            .arg(tabella)
            .arg(id)
            .arg(anno)
            .arg(quadrimestre)
            .arg(gruppo)
            .arg(spesa)
            .arg(valAtt, ore));
}

void CalcFixture::voce(int gruppo, int spesa, const QString& codice, const QString& descrBreve) {
    sql(QStringLiteral("INSERT INTO Centri_di_Costo_Spese (Cod_Gruppo, Cod_Spesa, Descrizione, Descr_Breve, "
                       "Concorre_Totale_Ore, Concorre_Valore_Atteso, Cod_Conteggio) VALUES (%1, %2, '%4', '%4', 'N', "
                       "'N', %3)")
            .arg(gruppo)
            .arg(spesa)
            .arg(codice, descrBreve));
}

void CalcFixture::gruppo(int gruppo, const QString& concorreFonti, const QString& concorreCalcolo) {
    sql(QStringLiteral("INSERT INTO Centri_di_Costo (Cod_Gruppo, Descrizione, Descr_Breve, Concorre_Calcolo, "
                       "Concorre_Fonti) VALUES (%1, 'Gruppo %1', 'GRUPPO %1', '%2', %3)")
            .arg(gruppo)
            .arg(concorreCalcolo, concorreFonti == QLatin1String("Null") ? concorreFonti : "'" + concorreFonti + "'"));
}

QString CalcFixture::erroreIntrappolato(int numero, int idAttivita, int gruppo, int spesa) {
    return QStringLiteral("CalcolaMaturatoPerTipo - attività %1, voce %2.%3 - %4 - %5")
        .arg(idAttivita)
        .arg(gruppo)
        .arg(spesa)
        .arg(numero)
        .arg(kl::standardErrorDescription(numero));
}

void CalcFixture::chiusureMaturatiParziali(const QString& spese) {
    g_StrutturaProgetto = "S";
    g_IdAttivita = kCorso;
    sql("DELETE * FROM Val_Att_e_Ore WHERE Quadrimestre = 99 AND Cod_Spesa NOT IN (" + spese + ")");
    sql("UPDATE Val_Att_e_Ore SET Val_Att = 1 WHERE IdAttivita = 3001 AND Quadrimestre = 99 AND Cod_Spesa = 4");
    sql("UPDATE Corsi_Spese_Approvate SET Euro = 1234.5678 WHERE IdAttivita = 3001 AND Cod_Spesa = 4");
}

QStringList CalcFixture::righeMaturatiParziali(const QString& tabella) {
    return rows("SELECT IdAttivita, Cod_Gruppo, Cod_Spesa, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa FROM " + tabella +
                " ORDER BY IdAttivita, Cod_Gruppo, Cod_Spesa, Tot_Spesa");
}

QString CalcFixture::messaggioMacrovociMancanti(const QString& attivita) {
    return "ATTENZIONE: non sono state trovate le informazioni per raggruppare i codici spesa dell'attività con id " +
           attivita +
           " nelle macrovoci a rendiconto (direttiva di rif. 60-2009).\r\nDa schermata principale selezionare "
           "'Scarica Pratica da Internet/Aggiorna Base Dati', quindi selezionare 'Aggiorna Base Dati'.\r\nSe il "
           "problema dovesse persistere, contattare il servizio di assistenza V.M.T. riportando questo messaggio.";
}
