#pragma once

#include "../startup/StartupFixture.h"

#include "core/Globals.h"

#include <QString>

// The fixture dossier prepared for the activity selectors: the working
// context of DossierFixture (directive 60-2009 not structured in projects,
// period 1 of 2009) with the directive globals the selectors read, and
// small writers of declarations. Header-only: the window tests of the
// subfolder use it too.
class SelectionFixture : public StartupFixture {
protected:
    SelectionFixture() { resetSelectorGlobals(); }
    ~SelectionFixture() override { resetSelectorGlobals(); }

    static void resetSelectorGlobals() {
        g_StrutturaProgetto = QStringLiteral("N");
        g_DescrDirettiva = QStringLiteral("Mercato del Lavoro - Formazione per adulti disoccupati");
        g_DirettivaMultiop = false;
        g_Valuta = QStringLiteral("EURO");
        g_NumProtAtto.clear();
        g_IdCorsoPadre = -1;
        g_IdCorsoPrincipaleCorrente = -1;
        g_CorsoSelezParte2 = 0;
        g_Componente = -1;
        g_IndirizzoCorso.clear();
        g_ChiamanteSituazioneCorsi.clear();
        g_RiapriConsuntivo = false;
        g_RiaperturaAutomatica = false;
        g_PrimaAttivazioneSelCorso = false;
        g_PrimaAttivazioneAnagrafe = false;
    }

    // The directive's project structure, in the table and the global.
    void structure(const QString& strutturaProgetto) {
        sql(QStringLiteral("UPDATE Direttiva SET StrutturaProgetto = '%1'").arg(strutturaProgetto));
        g_StrutturaProgetto = strutturaProgetto;
    }
    // The directive becomes one of "la direttiva 82 e simili".
    void directiveL2() {
        sql(QStringLiteral("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P'"));
    }
    // The working context's period: "1", "2", "3" or "C".
    static void period(const QString& quadrimestre) {
        g_Quadrimestre = quadrimestre;
        g_QuadrimestreNum = quadrimestre == QLatin1String("C") ? 99 : quadrimestre.toInt();
    }

    // A declaration (Spese_Sostenute row) of the activity.
    void declare(int idAttivita, int anno = 2009, int quadrimestre = 1) {
        sql(QStringLiteral(
                "INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Allievi_Maschi, "
                "Allievi_Femmine, Euro) VALUES (%1, %2, %3, 0, 0, 0, 0)")
                .arg(idAttivita)
                .arg(anno)
                .arg(quadrimestre));
    }
    // The values and hours of one item of the activity in a period.
    void declareValue(int idAttivita, int codGruppo, int codSpesa, double valAtt, double ore, int anno = 2009,
                      int quadrimestre = 1) {
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, "
                           "Val_Att, Ore) VALUES (%1, %2, %3, %4, %5, %6, %7)")
                .arg(idAttivita)
                .arg(anno)
                .arg(quadrimestre)
                .arg(codGruppo)
                .arg(codSpesa)
                .arg(valAtt)
                .arg(ore));
    }
    // Rows of the activity in the three declaration tables for a period:
    // "Spese_Sostenute/SEDEGIUST/Val_Att_e_Ore" counts, e.g. "1/1/3".
    QString declarationRows(int idAttivita, int anno = 2009, int quadrimestre = 1) {
        const QString where = QStringLiteral(" WHERE IdAttivita = %1 AND AnnoSolare = %2 AND Quadrimestre = %3")
                                  .arg(idAttivita)
                                  .arg(anno)
                                  .arg(quadrimestre);
        QStringList counts;
        for (const char* table : {"Spese_Sostenute", "Spese_Sostenute_SEDEGIUST", "Val_Att_e_Ore"})
            counts << QString::number(number(QStringLiteral("SELECT Count(*) FROM ") + QLatin1String(table) + where));
        return counts.join(QLatin1Char('/'));
    }
};
