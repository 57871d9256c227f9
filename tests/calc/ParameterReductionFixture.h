#pragma once

#include "../startup/StartupFixture.h"

#include <QString>

// The fixture program folder with courses of the directives of the
// parameter reduction, in dossiers of their own ("R/<directive>").
class ParameterReductionFixture : public StartupFixture {
protected:
    void SetUp() override;

    // A course not yet examined, with its flags "S" (Rendicontato,
    // CommittentiGestiti, CommittentiGestitiRicon) and TipoRapporto present.
    // dataDetermina is SQL text (the column holds dd/mm/yyyy) or "Null".
    void corso(int id, int codDiret, const QString& annGest, const QString& tipo = QStringLiteral("C"),
               int principale = 0, const QString& dataDetermina = QStringLiteral("'01/09/2005'"));
    // An approved item at stage 18 (Parametro_Spesa Euro x 1936.27 rounded).
    void voce(int id, int gruppo, int spesa, double euro, int ore, int allievi, double totEuro, int principale = 0);
    // The mapping of an item to a macro-item for a directive and year.
    void mappa(int codDiret, const QString& annGest, int gruppo, int spesa, int gruppoM, int spesaM = 1);
    // The approved row of an item: Euro|Parametro_Spesa|TotEuro|Totale_Spesa.
    QString approvata(int id, int gruppo, int spesa);
    // The course's marks: DecurtazioneParametro|RegoleDecurtParam.
    QString segni(int id);
    static QString pratica(int codDiret) { return QStringLiteral("R/") + QString::number(codDiret); }
};
