#pragma once

#include "menu/CommandWindows.h"

class FinestraServizi;

// The main menu's final-report command ("Rendiconto"): the checks that
// decide whether the final-report window opens on the current dossier, run
// at every click against the working context, in this order; a refusal is
// one message and the end of the command.
//  1. every Direttiva row has a TipoCreaOperazione (VerificaTabellaDirettiva);
//  2. directives 1 and 33 of management year 2006: no activity whose
//     approved parameters must be reduced (EsistonoAttivitaDaDecurtare);
//  3. every directive other than 14 and 19 has its TotContrConsuntivo,
//     else the message and the download command (`finestre.scarica`);
//  4. a directive that requires the closing declaration has it complete
//     and transmitted (VerificaSpeseChiusuraTrasmesse); with the command
//     line exactly "DEBUG" the developer may record it as printed and
//     transmitted (ForzaStampaTrasmissioneChiusura) and open the window at
//     once;
//  5. the dossier has activities of the operator and management year; a
//     transmitted final report (RendicontoTrasmesso of the first) opens the
//     window at once;
//  6. the directive provides for a final report (g_RAmmesso);
//  7. the dossier was downloaded by this version (g_ProvPratica not empty);
//  8. directive 13: the dossier's courses are marked ended (ChiudiCorsiPratica);
//  9. end-of-course notices: with the command line exactly "DEBUG" a
//     developer's notice; when the directive requires them and some
//     activity lacks one locally, the central check (ControllaFineCorsoPratica
//     on `servizi`) refuses or, for a final report opened before, warns;
// 10. layout "M": the closing certification of the working calendar year
//     was printed (Stampati);
// 11. layout "P": no activity of the dossier without all three hour fields;
// 12. any other layout: the command ends without a word.
// `finestre.apri` opens the window. Database errors reach the caller.
void ComandoRendiconto(FinestraServizi& servizi, const FinestreComando& finestre);

// No Direttiva row has TipoCreaOperazione empty or Null.
bool VerificaTabellaDirettiva();
