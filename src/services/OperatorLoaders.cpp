#include "services/OperatorLoaders.h"

#include "core/BlankTrim.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "services/LoaderRun.h"
#include "services/LoaderWindow.h"

using caricamento::numeroCriterio;

namespace {

const QString kOperatoreVuoto = QStringLiteral(
    "AggOperatore - ATTENZIONE: il file kl_oper.txt con i dati dell'Operatore è vuoto.Impossibile continuare.");
const QString kComponentiVuoto = QStringLiteral(
    "AggComponenti - ATTENZIONE: il file kl_compo.txt con i dati dei Componenti è vuoto.Impossibile continuare.");
const QString kOperatoreDiverso = QStringLiteral(
    "AggOperatore - Nella base dati è già presente un'Operatore diverso da quello che si sta "
    "tendando di caricare.Impossibile continuare.");

kl::Variant testoSeggio(const QString& campo) { return ConvertiValore(campo, QStringLiteral("S")); }

QString tagliato(const QString& campo, int lunghezza) { return senzaSpaziAgliEstremi(campo.left(lunghezza)); }

// The entry of a column's field in a line of the file of that layout.
template <std::size_t N>
consteval std::size_t en(const std::array<const char16_t*, N>& tracciato, std::u16string_view colonna) {
    return static_cast<std::size_t>(kl::layout::campoDi(tracciato, colonna) - 1);
}

void scriviOperatore(kl::Recordset& rs, const FinestraCaricamento& f) {
    const auto& c = f.CampiScarico;
    const auto& t = kTracciatoOperatore;
    rs.setField(u"GrupOpe", kl::Variant(c[en(t, u"GrupOpe")].left(1)));
    rs.setField(u"Operatore", kl::Variant(c[en(t, u"Operatore")]));
    rs.setField(u"Denominazione", kl::Variant(tagliato(c[en(t, u"Denominazione")], 100)));
    rs.setField(u"TipoOper", kl::Variant(c[en(t, u"TipoOper")].left(2)));
    // The seat's fields, from CodComSL on, each as its text.
    for (std::size_t i = en(t, u"CodComSL"); i < t.size(); ++i) {
        kl::Variant valore = testoSeggio(c[i]);
        // The seat address is cut to its first 50 characters.
        if (i == en(t, u"IndirSL") && !valore.isNull()) valore = kl::Variant(kl::CStr(valore).left(50));
        rs.setField(QStringView(t[i]), valore);
    }
}

void scriviComponente(kl::Recordset& rs, const FinestraCaricamento& f) {
    const auto& c = f.CampiScarico;
    const auto& t = kTracciatoComponenti;
    rs.setField(u"GrupOpe", kl::Variant(c[en(t, u"GrupOpe")].left(1)));
    rs.setField(u"Operatore", kl::Variant(c[en(t, u"Operatore")]));
    rs.setField(u"Componente", kl::Variant(c[en(t, u"Componente")]));
    rs.setField(u"TipoCompo", kl::Variant(c[en(t, u"TipoCompo")].left(2)));
    rs.setField(u"Denominazione", kl::Variant(tagliato(c[en(t, u"Denominazione")], 100)));
    rs.setField(u"CodComune", kl::Variant(c[en(t, u"CodComune")].left(6)));
    rs.setField(u"Indirizzo", kl::Variant(tagliato(c[en(t, u"Indirizzo")], 50)));
}

}  // namespace

bool AggOperatore(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella) {
    return caricamento::esegui(finestra, QStringLiteral("AggOperatore"), caricamento::RitentaInDebug::No, [&] {
        const auto scorso =
            caricamento::scorriRighe(*g_dbKL5500, finestra, percorso, tabella, [&](kl::Recordset& rs, const auto& c) {
                const auto& t = kTracciatoOperatore;
                rs.findFirst(QStringLiteral("GrupOpe=") + sqlTesto(c[en(t, u"GrupOpe")].left(1)) +
                             QStringLiteral(" AND Operatore=") + numeroCriterio(c[en(t, u"Operatore")]));
                if (rs.noMatch()) {
                    if (rs.recordCount() > 0) {
                        finestra.ErroreCaricamento = kOperatoreDiverso;
                        return false;
                    }
                    rs.addNew();
                } else {
                    rs.edit();
                }
                scriviOperatore(rs, finestra);
                rs.update();
                return true;
            });
        if (!scorso.completo) return false;
        if (scorso.conta > 0) return true;
        finestra.ErroreCaricamento = kOperatoreVuoto;
        return false;
    });
}

bool AggComponenti(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella) {
    return caricamento::esegui(finestra, QStringLiteral("AggComponenti"), caricamento::RitentaInDebug::No, [&] {
        const auto scorso =
            caricamento::scorriRighe(*g_dbKL5500, finestra, percorso, tabella, [&](kl::Recordset& rs, const auto& c) {
                const auto& t = kTracciatoComponenti;
                rs.findFirst(QStringLiteral("GrupOpe=") + sqlTesto(c[en(t, u"GrupOpe")].left(1)) +
                             QStringLiteral(" AND Operatore=") + numeroCriterio(c[en(t, u"Operatore")]) +
                             QStringLiteral(" AND Componente=") + numeroCriterio(c[en(t, u"Componente")]));
                if (rs.noMatch())
                    rs.addNew();
                else
                    rs.edit();
                scriviComponente(rs, finestra);
                rs.update();
                return true;
            });
        if (scorso.conta > 0) return true;
        finestra.ErroreCaricamento = kComponentiVuoto;
        return false;
    });
}
