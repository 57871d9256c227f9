#pragma once

#include "r1print/control/PrintWait.h"

#include <QStringList>

// The print window's pointer and wait panel, recorded in order.
class RecordedWait : public AttesaStampa {
public:
    void Clessidra(bool attesa) override { events.append(attesa ? "clessidra" : "puntatore"); }
    void PannelloAttesa(bool visibile) override { events.append(visibile ? "pannello" : "nessun pannello"); }
    QStringList events;
};
