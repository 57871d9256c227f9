#include "core/ValueConversions.h"

#include "platform/base/VbConvert.h"

QString sostituisciPrimoTranneUltimo(const QString& testo, QChar da, QChar a) {
    const qsizetype posizione = testo.left(testo.size() - 1).indexOf(da);
    if (posizione < 0) return testo;
    QString risultato = testo;
    risultato[posizione] = a;
    return risultato;
}

QString PuntoInVirgola(const kl::Variant& valore) { return sostituisciPrimoTranneUltimo(kl::CStr(valore), '.', ','); }

QString VarianteInStringa(const kl::Variant& valore) { return valore.isNull() ? QString() : kl::CStr(valore); }

QString EstraiAnnoPratica(const QString& etichetta) { return etichetta.mid(5, 4); }

// serves: ConvertiNullInVuoto, CampoInTesto
QString ValoreInStringa(const kl::Variant& valore) { return VarianteInStringa(valore); }
