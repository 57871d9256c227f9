#pragma once

// Whether every directive says how its operations are created
// (Direttiva.TipoCreaOperazione not empty nor Null). When some directive
// lacks it and the raw command line is exactly "DEBUG", every directive is
// set to "M" (all rows, those with a value too), the user is told, and the
// answer is True; in any other command line the answer is False and nothing
// changes. Errors reach the caller.
bool CorreggiTipoCreaOperazione();
