#pragma once

#include "../startup/StartupFixture.h"

#include "platform/base/Variant.h"

#include <QString>
#include <QStringList>

// The fixture dossier with a small maturato set-up of its own, on
// directive 60-2009 (structure "N" unless a test says otherwise):
//  - group 30 "CONTEGGIO", a public group (Concorre_Fonti "N"), whose item
//    30.k carries the counting code of kVociConteggio; every other group is
//    public too, except group 17, the private contribution ("S");
//  - course 3001 (duration 200 hours) with two merged courses, 3002 (100
//    hours, ProgrAccorp 1) and 3003 (50 hours, ProgrAccorp 2);
//  - every item 30.k approved at stage 18: Euro 10, TotEuro 1000, Ore_Spesa
//    40 on 3001; TotEuro 300, Ore_Spesa 20 on 3002; TotEuro 200, Ore_Spesa
//    10 on 3003, which also has a stage-30 row of TotEuro 5000;
//  - declared in period 1 of 2009: Val_Att 12, Ore 30 (3001); 5, 8 (3002);
//    3, 4 (3003); the same rows in the work copy Val_Att_e_Ore_Provvi; and
//    the closing row (period 99 of 2009) of 3001: Val_Att 12, Ore 30.
class CalcFixture : public StartupFixture {
protected:
    void SetUp() override;

    static constexpr int kCorso = 3001;
    static constexpr int kAccorpato1 = 3002;
    static constexpr int kAccorpato2 = 3003;

    // A Corsi row of the fixture dossier (private counting code 99).
    void corso(int id, const QString& tipo, int principale = 0, int progrAccorp = 0, int durata = 200,
               int allieviPrevisti = 15);
    // An approved item (Corsi_Spese_Approvate).
    void approvata(int id, int gruppo, int spesa, double euro, double totEuro, double oreSpesa = 0, int stato = 18,
                   const QString& allieviValore = QStringLiteral("Null"));
    // A declared row (Val_Att_e_Ore or another table of the same columns);
    // values as SQL text, "Null" allowed.
    void dichiarata(int id, int anno, int quadrimestre, int gruppo, int spesa, const QString& valAtt,
                    const QString& ore, const QString& tabella = QStringLiteral("Val_Att_e_Ore"));
    // An item of Centri_di_Costo_Spese; code as SQL text ("Null" allowed).
    void voce(int gruppo, int spesa, const QString& codice, const QString& descrBreve = QStringLiteral("Voce"));
    // A spending group of Centri_di_Costo ("Null": no Concorre_Fonti).
    void gruppo(int gruppo, const QString& concorreFonti, const QString& concorreCalcolo = QStringLiteral("S"));

    // The message text of a failure trapped by CalcolaMaturatoPerTipo for
    // the activity's item gruppo.spesa.
    static QString erroreIntrappolato(int numero, int idAttivita, int gruppo, int spesa);

    // The partial-maturati set-up: structure "S", g_IdAttivita the course,
    // of the closing rows of 3001 only the items `spese` kept (SQL list,
    // "1, 4"), item 30.4 declared with one trainee and approved at
    // 1234.5678 euro.
    void chiusureMaturatiParziali(const QString& spese);
    // IdAttivita|Cod_Gruppo|Cod_Spesa|Cod_Gruppo_M|Cod_Spesa_M|Tot_Spesa of
    // a table shaped as TblMaturatiParziali, in that order.
    QStringList righeMaturatiParziali(const QString& tabella);
    // The stop of a load that finds an item of the activity without its
    // macro-item (directive 60-2009).
    static QString messaggioMacrovociMancanti(const QString& attivita);
};

// The items of group 30 and their counting codes ("Null": empty code).
struct VoceConteggio {
    int spesa;
    const char* codice;
};
inline constexpr VoceConteggio kVociConteggio[] = {
    {1, "1"},  {2, "2"},  {3, "3"},  {4, "4"},   {5, "10"},    {6, "13"},
    {7, "99"}, {8, "14"}, {9, "15"}, {10, "77"}, {11, "Null"},
};
