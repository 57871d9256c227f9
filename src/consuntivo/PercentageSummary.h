#pragma once

#include <QString>
#include <QtGlobal>

// How the recognised total of an activity splits into delegated expenses,
// indirect costs and realisation expenses (trainees' lost income included),
// each with its share of the total.

// The amounts in euro: the recognised total on screen and the three parts
// read from the receipts database (paid shares, net of credit notes).
struct ImportiRiepilogoPercentuali {
    double totale = 0;
    double delegate = 0;
    double costiIndiretti = 0;
    double realizzazione = 0;
};

// The percentages, each rounded half to even to 2 decimals: delegated and
// realisation over the total; indirect costs over the direct costs (total
// less indirect costs) when the activity keeps its CIF at a flat rate, over
// the total otherwise. A divisor of 0 gives 0; the direct costs count as 0
// when the total and the indirect costs agree to the cent, whatever binary
// noise their sums carry.
struct PercentualiRiepilogo {
    double delega = 0;
    double costiIndiretti = 0;
    double realizzazione = 0;
};

// How a window works its percentages out: part / divisor × 100 by default;
// 100 × part / divisor where `centoPerParte` holds (the P-layout window),
// which rounds some exact halves the other way (100 × 5,35 / 1.000 is
// 0,535 and gives 0,54; 5,35 / 1.000 × 100 falls just short and gives
// 0,53).
struct OpzioniCalcoloRiepilogo {
    bool centoPerParte = false;
};

PercentualiRiepilogo CalcolaPercentualiRiepilogo(const ImportiRiepilogoPercentuali& importi, bool cifForfait,
                                                 const OpzioniCalcoloRiepilogo& opzioni = {});

// The three parts of the activity from the receipts database, which is
// opened shared for the reading and closed after it (also on an error,
// which reaches the caller); the total is the one given.
ImportiRiepilogoPercentuali LeggiImportiRiepilogoPercentuali(qint32 IdAttivita, double totale);

// How the P-layout window's summary is written otherwise: its opening
// sentence on one line ("Per l'attività selezionata l'importo totale ..."),
// and no blank after the indirect costs' "%".
struct OpzioniTestoRiepilogo {
    bool formaSez1P = false;
};

// The summary's message text: the total as given, then one line per part
// with its amount as a plain number right-aligned in a field of 16, 29 and
// 17 characters (a longer amount is not cut) and its percentage.
QString TestoRiepilogoPercentuali(const QString& totaleMostrato, const ImportiRiepilogoPercentuali& importi,
                                  const PercentualiRiepilogo& percentuali, const OpzioniTestoRiepilogo& opzioni = {});
