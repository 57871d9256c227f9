#include "import/OverwriteQuestion.h"

QString g_SovrProgrAttivita;
QString g_SovrAnnoInizio;
QString g_SovrProgrAccorp;
QString g_SovrAnnGest;
QString g_SovrQuadrimestre;
QString g_SovrAnnoSolare;
QString g_RispostaSovrascrittura;
