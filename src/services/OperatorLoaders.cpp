#include "services/OperatorLoaders.h"

#include "core/BlankTrim.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/ReplyFieldRefusal.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "services/LoaderRun.h"
#include "services/LoaderWindow.h"

#include <vector>

namespace {

const QString kOperatoreVuoto = QStringLiteral(
    "AggOperatore - ATTENZIONE: il file kl_oper.txt con i dati dell'Operatore è vuoto.Impossibile continuare.");
const QString kComponentiVuoto = QStringLiteral(
    "AggComponenti - ATTENZIONE: il file kl_compo.txt con i dati dei Componenti è vuoto.Impossibile continuare.");
const QString kOperatoreDiverso = QStringLiteral(
    "AggOperatore - Nella base dati è già presente un'Operatore diverso da quello che si sta "
    "tendando di caricare.Impossibile continuare.");

// A text of the file, read whole (a NUL, a CR or a LF refuses it) before
// the part its column keeps is taken.
QString testoIntero(const QString& file, std::u16string_view colonna, const QString& testo) {
    return ValoreDiRisposta(TestoDiRisposta(testo),
                            caricamento::campoScaricato(file,
                                                        QString::fromUtf16(colonna.data(), qsizetype(colonna.size())),
                                                        testo));
}

// The first `lunghezza` characters of a whole text, without blanks at
// their ends when `senzaSpazi`.
QString tagliato(const QString& file, std::u16string_view colonna, const QString& testo, int lunghezza,
                 bool senzaSpazi) {
    const QString parte = testoIntero(file, colonna, testo).left(lunghezza);
    return senzaSpazi ? senzaSpaziAgliEstremi(parte) : parte;
}

// A number of the operator or of its component, whole and never negative,
// typed for its column.
kl::Variant numeroDi(const kl::Recordset& rs, const QString& file, std::u16string_view colonna, const QString& testo) {
    const QString nome = QString::fromUtf16(colonna.data(), qsizetype(colonna.size()));
    return caricamento::valorePerColonna(rs, rs.fieldIndex(nome), caricamento::campoScaricato(file, nome, testo));
}

// The entry of a column's field in a line of the file of that layout.
template <std::size_t N>
consteval std::size_t en(const std::array<const char16_t*, N>& tracciato, std::u16string_view colonna) {
    return static_cast<std::size_t>(kl::layout::campoDi(tracciato, colonna) - 1);
}

const QString kFileOperatore = QStringLiteral("kl_oper.txt");
const QString kFileComponenti = QStringLiteral("kl_compo.txt");

// The fields of a line of kl_oper.txt, each read before the row is looked
// for or changed.
struct Operatore {
    QString gruppo;
    kl::Variant numero;
    QString denominazione, tipo;
    std::vector<kl::Variant> seggio;  // from CodComSL on
};

Operatore leggiOperatore(const kl::Recordset& rs, const std::array<QString, 51>& c) {
    const auto& t = kTracciatoOperatore;
    const QString& f = kFileOperatore;
    Operatore o;
    o.gruppo = tagliato(f, u"GrupOpe", c[en(t, u"GrupOpe")], 1, false);
    o.numero = numeroDi(rs, f, u"Operatore", c[en(t, u"Operatore")]);
    o.denominazione = tagliato(f, u"Denominazione", c[en(t, u"Denominazione")], 100, true);
    o.tipo = tagliato(f, u"TipoOper", c[en(t, u"TipoOper")], 2, false);
    // The seat's fields, each as its text without blanks at its ends (Null
    // when empty); the seat address is cut to its first 50 characters, the
    // others fit their columns.
    for (std::size_t i = en(t, u"CodComSL"); i < t.size(); ++i) {
        const kl::Variant testo = ConvertiValore(c[i], QStringLiteral("S"));
        const QString nome = QString::fromUtf16(t[i]);
        if (testo.isNull())
            o.seggio.push_back(testo);
        else if (i == en(t, u"IndirSL"))
            o.seggio.push_back(kl::Variant(testoIntero(f, t[i], kl::CStr(testo)).left(50)));
        else
            o.seggio.push_back(caricamento::valorePerColonna(rs, rs.fieldIndex(nome),
                                                             caricamento::campoScaricato(f, nome, kl::CStr(testo))));
    }
    return o;
}

void scriviOperatore(kl::Recordset& rs, const Operatore& o) {
    const auto& t = kTracciatoOperatore;
    rs.setField(u"GrupOpe", kl::Variant(o.gruppo));
    rs.setField(u"Operatore", o.numero);
    rs.setField(u"Denominazione", kl::Variant(o.denominazione));
    rs.setField(u"TipoOper", kl::Variant(o.tipo));
    for (std::size_t i = en(t, u"CodComSL"); i < t.size(); ++i)
        rs.setField(QStringView(t[i]), o.seggio[i - en(t, u"CodComSL")]);
}

// The fields of a line of kl_compo.txt, each read before the row is looked
// for or changed.
struct Componente {
    QString gruppo;
    kl::Variant operatore, numero;
    QString tipo, denominazione, comune, indirizzo;
};

Componente leggiComponente(const kl::Recordset& rs, const std::array<QString, 51>& c) {
    const auto& t = kTracciatoComponenti;
    const QString& f = kFileComponenti;
    Componente k;
    k.gruppo = tagliato(f, u"GrupOpe", c[en(t, u"GrupOpe")], 1, false);
    k.operatore = numeroDi(rs, f, u"Operatore", c[en(t, u"Operatore")]);
    k.numero = numeroDi(rs, f, u"Componente", c[en(t, u"Componente")]);
    k.tipo = tagliato(f, u"TipoCompo", c[en(t, u"TipoCompo")], 2, false);
    k.denominazione = tagliato(f, u"Denominazione", c[en(t, u"Denominazione")], 100, true);
    k.comune = tagliato(f, u"CodComune", c[en(t, u"CodComune")], 6, false);
    k.indirizzo = tagliato(f, u"Indirizzo", c[en(t, u"Indirizzo")], 50, true);
    return k;
}

void scriviComponente(kl::Recordset& rs, const Componente& k) {
    rs.setField(u"GrupOpe", kl::Variant(k.gruppo));
    rs.setField(u"Operatore", k.operatore);
    rs.setField(u"Componente", k.numero);
    rs.setField(u"TipoCompo", kl::Variant(k.tipo));
    rs.setField(u"Denominazione", kl::Variant(k.denominazione));
    rs.setField(u"CodComune", kl::Variant(k.comune));
    rs.setField(u"Indirizzo", kl::Variant(k.indirizzo));
}

}  // namespace

bool AggOperatore(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella) {
    return caricamento::esegui(finestra, QStringLiteral("AggOperatore"), caricamento::RitentaInDebug::No, [&] {
        const auto scorso =
            caricamento::scorriRighe(*g_dbKL5500, finestra, percorso, tabella, [&](kl::Recordset& rs, const auto& c) {
                const Operatore operatore = leggiOperatore(rs, c);
                rs.findFirst(QStringLiteral("GrupOpe=") + sqlTesto(operatore.gruppo) +
                             QStringLiteral(" AND Operatore=") + QString::number(kl::CLng(operatore.numero)));
                if (rs.noMatch()) {
                    if (rs.recordCount() > 0) {
                        finestra.ErroreCaricamento = kOperatoreDiverso;
                        return false;
                    }
                    rs.addNew();
                } else {
                    rs.edit();
                }
                scriviOperatore(rs, operatore);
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
                const Componente componente = leggiComponente(rs, c);
                rs.findFirst(QStringLiteral("GrupOpe=") + sqlTesto(componente.gruppo) +
                             QStringLiteral(" AND Operatore=") + QString::number(kl::CLng(componente.operatore)) +
                             QStringLiteral(" AND Componente=") + QString::number(kl::CInt(componente.numero)));
                if (rs.noMatch())
                    rs.addNew();
                else
                    rs.edit();
                scriviComponente(rs, componente);
                rs.update();
                return true;
            });
        if (scorso.conta > 0) return true;
        finestra.ErroreCaricamento = kComponentiVuoto;
        return false;
    });
}
