#include "transmission/TransmissionGlobals.h"

QString g_TestoTrasmissione;
QString g_NomeFileR1;
QString g_NumInstall;
QString g_RegimeContabile;
QString g_ProgressivoInvioDPS;
QString g_DataDichiarazione;
QString g_ChiamanteIndMail;
QString g_TipoInvioRend;
bool g_InvioDaStTrasm = false;
