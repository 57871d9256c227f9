#pragma once

struct StatoRendiconti;

// The section-1 page of the handicap intervention at the current row of
// RsStampa (a row of Qry_Interventi_CorsiPadre), a print job of its own (or
// more, when its spending table runs past 250 mm): its MATURATO hours those
// of the parent course's closing declaration, every other figure the
// intervention's own; its MATURATO expected value that of its closing
// declaration; recognised figures only for a self-certified directive and
// an intervention whose Certificato is not the empty text. Each declared
// spending row takes its approved and recognised rows by macro-item, a
// missing one leaving its cell empty. Errors reach the caller.
void StampaSez1Intervento(StatoRendiconti& stato);
