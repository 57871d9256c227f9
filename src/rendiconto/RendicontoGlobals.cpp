#include "rendiconto/RendicontoGlobals.h"

QString g_ModoAggiornaRendiconti;
QString g_ElencoAllieviNuovi;
QString g_ElencoIscrizioniVariate;
