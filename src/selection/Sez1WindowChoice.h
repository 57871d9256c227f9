#pragma once

#include <QString>

#include <functional>

// Which section-1 window a confirmed activity opens, by the directive's
// rules, the dossier's layout (g_Decentrato) and its transmission state.
enum class FinestraSez1 {
    Nessuna,             // no window opens (a layout letter other than "M"/"P")
    Sez1_ConsuntivoOLD,  // the older M-layout window
    Sez1_Consuntivo_P,   // the P-layout window
    Sez1_Consuntivo,     // the current window
    AvvisoQuoteCIF,      // M12: a flat-rate CIF quote share waits in the receipts database
    AvvisoDirettiva,     // M13: table Direttiva must be updated first
};

// The facts the choice asks, each read only when the choice reaches it, in
// the order of the rows below (the receipts-database checks open that
// database, so an answer that is not needed is never asked).
struct FattiSceltaSez1 {
    std::function<bool()> DirettivaConSezioneVAOre;
    std::function<bool()> VerificaAssenzaCertificato633;
    std::function<bool()> RendicontoTrasmesso;
    std::function<QString()> Decentrato;
    std::function<bool()> VerificaAssenzaQuoteCIFForfait;
    std::function<bool()> DirettivaObbligoChiusura;
    std::function<QString()> DirettivaUtilizzaCoeffIstr;
    std::function<bool()> DirettivaCorrenteGestisceCommittenti;
};

// The first matching row:
//   1-3  older rules (no VA/hours section): "M" OLD, "P" the P window, else none;
//   4-6  current rules, no certified activity certified 633
//        (VerificaAssenzaCertificato633, always asked first) and the final
//        report transmitted: "M" OLD, "P" the P window, else none;
//   7    a flat-rate CIF quote share waits: M12;
//   8    no closing-declaration obligation: the P window, whatever the layout;
//   9    UtilizzaCoeffIstr empty and the directive manages client
//        companies: M13;
//   10   the current window.
// `variantL2` (directives whose operations are projects) asks rows 7 to 10
// only: no rules generation, certification 633 or transmission test.
FinestraSez1 ScegliFinestraSez1(const FattiSceltaSez1& fatti, bool variantL2);

// The facts of the working context: the directive predicates, the two
// receipts-database checks on g_NumPratica, g_RendicontoTrasmesso and
// g_Decentrato.
FattiSceltaSez1 FattiSceltaSez1Correnti();
