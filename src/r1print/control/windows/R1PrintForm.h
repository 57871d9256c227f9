#pragma once

// Shows, modally, the window that prints the "Mod. R/1" of the working
// context's dossier (ModuloStampaR1Corrente) and returns when the user has
// closed it; the print globals (g_TipoStampa, g_SezioneDaStampare,
// g_StampaModuloVuoto) are set beforehand and left unchanged. A layout
// other than "M" and "P" shows nothing.
// Errors of the choice or of the form's loading reach the caller.
void StampaR1_M_P_NEW();

// Installs the R/1 print where the final report's send window prints the
// definitive R/1. The program calls it at its start.
void RegistraStampaR1();
