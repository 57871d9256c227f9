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

void scriviOperatore(kl::Recordset& rs, const FinestraCaricamento& f) {
    const auto& c = f.CampiScarico;
    rs.setField(u"GrupOpe", kl::Variant(c[0].left(1)));
    rs.setField(u"Operatore", kl::Variant(c[1]));
    rs.setField(u"Denominazione", kl::Variant(tagliato(c[2], 100)));
    rs.setField(u"TipoOper", kl::Variant(c[3].left(2)));
    static const char16_t* const kSeggio[] = {u"CodComSL",       u"CAPSL",         u"IndirSL",       u"PrefSL",
                                              u"TelSL",          u"RiferimentoSL", u"ContIntCCSL",   u"ContNumCCSL",
                                              u"ContDesBancaSL", u"ContAgeSL",     u"ContIndirAgeSL"};
    for (int i = 0; i < 11; ++i) {
        kl::Variant valore = testoSeggio(c[4 + i]);
        // The seat address is cut to its first 50 characters.
        if (i == 2 && !valore.isNull()) valore = kl::Variant(kl::CStr(valore).left(50));
        rs.setField(QStringView(kSeggio[i]), valore);
    }
}

void scriviComponente(kl::Recordset& rs, const FinestraCaricamento& f) {
    const auto& c = f.CampiScarico;
    rs.setField(u"GrupOpe", kl::Variant(c[0].left(1)));
    rs.setField(u"Operatore", kl::Variant(c[1]));
    rs.setField(u"Componente", kl::Variant(c[2]));
    rs.setField(u"TipoCompo", kl::Variant(c[3].left(2)));
    rs.setField(u"Denominazione", kl::Variant(tagliato(c[4], 100)));
    rs.setField(u"CodComune", kl::Variant(c[5].left(6)));
    rs.setField(u"Indirizzo", kl::Variant(tagliato(c[6], 50)));
}

}  // namespace

bool AggOperatore(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella) {
    return caricamento::esegui(finestra, QStringLiteral("AggOperatore"), caricamento::RitentaInDebug::No, [&] {
        const auto scorso =
            caricamento::scorriRighe(*g_dbKL5500, finestra, percorso, tabella, [&](kl::Recordset& rs, const auto& c) {
                rs.findFirst(QStringLiteral("GrupOpe=") + sqlTesto(c[0].left(1)) + QStringLiteral(" AND Operatore=") +
                             numeroCriterio(c[1]));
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
                rs.findFirst(QStringLiteral("GrupOpe=") + sqlTesto(c[0].left(1)) + QStringLiteral(" AND Operatore=") +
                             numeroCriterio(c[1]) + QStringLiteral(" AND Componente=") + numeroCriterio(c[2]));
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
