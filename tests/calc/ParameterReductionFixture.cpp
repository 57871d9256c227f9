#include "ParameterReductionFixture.h"

#include "core/Globals.h"
#include "platform/ui/RunMode.h"

void ParameterReductionFixture::SetUp() {
    build();
    g_ModoEsecuzione.clear();
    g_RendicontoTrasmesso = false;
    sql("DELETE * FROM TblMaturatiParziali");
}

void ParameterReductionFixture::corso(int id, int codDiret, const QString& annGest, const QString& tipo, int principale,
                                      const QString& dataDetermina) {
    sql(QStringLiteral("INSERT INTO Corsi (ConteggioContrPrivato, IdAttivita, TipoAttivita, CodDiret, AnnGest, "
                       "NumPratica, IdCorsoPrincipale, ProgrAccorp, DataDetermina, TipoRapporto, Rendicontato, "
                       "Certificato, CommittentiGestiti, CommittentiGestitiRicon, RendicontoTrasmesso) VALUES (99, %1, "
                       "'%2', %3, '%4', '%5', %6, %7, %8, 'A', 'S', 'N', 'S', 'S', False)")
            .arg(id)
            .arg(tipo)
            .arg(codDiret)
            .arg(annGest, pratica(codDiret))
            .arg(principale == 0 ? id : principale)
            .arg(principale == 0 ? 0 : 1)
            .arg(dataDetermina));
}

void ParameterReductionFixture::voce(int id, int gruppo, int spesa, double euro, int ore, int allievi, double totEuro,
                                     int principale) {
    sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
                       "IdCorsoPrincipale, Euro, Parametro_Spesa, Ore_Spesa, Totale_Allievi, TotEuro, Totale_Spesa) "
                       "VALUES (%1, %2, %3, 18, %4, %5, %6, %7, %8, %9, %10)")
            .arg(id)
            .arg(gruppo)
            .arg(spesa)
            .arg(principale == 0 ? id : principale)
            .arg(euro, 0, 'g', 15)
            .arg(qRound64(euro * 1936.27))
            .arg(ore)
            .arg(allievi)
            .arg(totEuro, 0, 'g', 15)
            .arg(qRound64(totEuro * 1936.27)));
}

void ParameterReductionFixture::mappa(int codDiret, const QString& annGest, int gruppo, int spesa, int gruppoM,
                                      int spesaM) {
    sql(QStringLiteral("INSERT INTO CdC_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) "
                       "VALUES (%1, '%2', %3, %4, %5, %6)")
            .arg(codDiret)
            .arg(annGest)
            .arg(gruppoM)
            .arg(spesaM)
            .arg(gruppo)
            .arg(spesa));
}

QString ParameterReductionFixture::approvata(int id, int gruppo, int spesa) {
    const QStringList r = rows(QStringLiteral("SELECT Euro, Parametro_Spesa, TotEuro, Totale_Spesa FROM "
                                              "Corsi_Spese_Approvate WHERE IdAttivita = %1 AND Cod_Gruppo = %2 AND "
                                              "Cod_Spesa = %3")
                                   .arg(id)
                                   .arg(gruppo)
                                   .arg(spesa));
    return r.isEmpty() ? QString() : r.front();
}

QString ParameterReductionFixture::segni(int id) {
    return rows(QStringLiteral("SELECT DecurtazioneParametro, RegoleDecurtParam FROM Corsi WHERE IdAttivita = %1")
                    .arg(id))
        .value(0);
}
