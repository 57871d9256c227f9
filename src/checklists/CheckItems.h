#pragma once

#include "checklists/CheckListWindow.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

class RifiutoTrattenuto;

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

// Reads one item line, each field by its kind's reader for its column: a
// required text empty or any text past its column, a number that is not a
// whole number from 0 to its column's maximum, a date that is not a real
// "dd/mm/yyyy" of years 100-9999 raises ErroreCampoDiRisposta naming the
// service SCARICO_ITEM_CHECK_LIST and the field.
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
// A field its reader refuses fails the load like any other error; it is
// also kept in `rifiuto`, when given, for the caller to tell it.
bool CaricaTabellaOperazioniCheckList(FinestraCheckList& finestra, const QString& percorso, qint32 idOperazione,
                                      const QString& periodo, qint32 numCheckList,
                                      RifiutoTrattenuto* rifiuto = nullptr);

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
// the window's number is unchanged, after any other failure it is 0. A
// field of the file its reader refuses raises ErroreCampoDiRisposta, once
// the file is archived as .BAD, naming the service and the field.
bool ScaricaVociListaOperazione(FinestraCheckList& finestra, qint32 idOperazione);
