#pragma once

#include "checklists/CheckListWindow.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

// One line of ListaCheck.txt, the items of an operation's check list: a
// record line of 16 fields (the 14th to 16th not read), blanks around it
// ignored.
struct VoceCheckList {
    QDate dataCreazione;  // field 1, "dd/mm/yyyy"
    QString codTipoCheckList;
    qint16 codItem = 0;
    quint8 numSequenzaItem = 0;
    QString descControllo;
    QString codIndice;
    quint8 idIndice = 0;
    QString descIndice;  // may be empty
    QString codIndicatore;
    quint8 idIndicatore = 0;
    QString descIndicatore;  // may be empty
    QString flagBloccante;
    QString flagLuogoControllo;
};

// Reads one item line; an empty required field, a number that is not one
// or is out of its column's range, or a date that is not "dd/mm/yyyy"
// raises its AppError.
VoceCheckList LeggiVoceCheckList(const QString& riga);

// The check-list number stored for the operation and period; 0 when it has
// no row.
qint32 LeggiNumCheckList(qint32 idOperazione, const QString& periodo);

// Loads the item file into OperazioneCheckList as the operation's items of
// the period, with the check-list number, every other column at its empty
// state ("N" for the flags, agreement 0), all in one transaction: a line
// that fails leaves no item of the file. Shows the wait panel with
// "Aggiornamento check list..." while loading and hides it at the end; an
// empty file gives False and leaves it shown. The failure is logged.
bool CaricaTabellaOperazioniCheckList(FinestraCheckList& finestra, const QString& percorso, qint32 idOperazione,
                                      const QString& periodo, qint32 numCheckList);

// The items of an operation's check list from SCARICO_ITEM_CHECK_LIST, for
// the working context's dossier (query v_pratica, v_tipolista, v_direttiva,
// v_annogest, v_luogo, v_idOperaz; the kind "CPR" on the place "T" for the
// directives of DirettivaConListaCPR, else "CRE" on "L"), production
// service only, with the wait panel and the commands disabled during the
// call. The reply container's files are written into the program folder;
// ListaCheck.txt is loaded for period "R" with the operation's stored
// number, which becomes the window's number, then moved into the folder
// CAR as <operation>ListaCheck.CAR, or .BAD when the load failed. True when
// the items were loaded; after a refused reply (reported by the protocol)
// the window's number is unchanged, after any other failure it is 0.
bool ScaricaVociListaOperazione(FinestraCheckList& finestra, qint32 idOperazione);
