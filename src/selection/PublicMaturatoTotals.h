#pragma once

#include <QString>

#include <functional>
#include <optional>

// The public maturato of the whole working-context dossier that the
// declaration selector shows once every activity is declared: of the period
// (TotaleMaturatoQ, by CalcolaMaturatoPeriodo) and of the whole calendar year
// (TotaleMaturatoA, by CalcolaMaturatoPeriodo2), in euro and in lire.

enum class TotaleMaturato { Periodo, Anno };

// The activities summed, in ascending IdAttivita: the Corsi rows of the
// dossier key; under the directives of DirettivaL2OperazioniP without the
// projects ("P"), and then the period total selects by NumPratica alone
// while the year total keeps the whole key. Of these, an activity counts
// when it has its declaration of the period (EsisteDichiarazionePeriodo)
// and: it is an intervention ("I"); or it is not merged (ProgrAccorp 0) and
// Accorpati_Gestiti holds; or it is merged and g_StrutturaProgetto is "S", or
// "N" under DirettivaL2OperazioniP (any other structure:
// strutturaDirettivaNonGestita, the program ends). `passo` runs once per
// activity examined, counted or not. Errors reach the caller.
double SommaMaturatoPubblico(TotaleMaturato totale, const std::function<void()>& passo = {});

// The texts of the boxes: the euro figure formatted "###,###,##0.00"; the
// lire figure from that text read back (so from the euro already rounded to
// two decimals) times 1936.27, rounded half to even to a whole lira,
// formatted "###,###,###,##0"; Italian separators.
struct TestiMaturato {
    QString euro;
    QString lire;
};
TestiMaturato TestiMaturatoPubblico(double totaleEuro);

// SommaMaturatoPubblico and its texts. An error is shown ("Maturato pubblico
// (TotaleMaturatoQ) - number - description", or "Maturato
// pubblico(TotaleMaturatoA) - ..."; critical icon, title "Contattare il
// V.M.T.") and gives nullopt: the boxes keep what they showed.
std::optional<TestiMaturato> TotaleMaturatoQ(const std::function<void()>& passo = {});
std::optional<TestiMaturato> TotaleMaturatoA(const std::function<void()>& passo = {});
