/*
 * Gives the connection classes wxWidgets' run-time type information; only the local one can be
 * created dynamically.
 */
#include "core/play/vynConnection.h"

wxIMPLEMENT_ABSTRACT_CLASS(vynConnection, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(vynLocalConnection, vynConnection);
