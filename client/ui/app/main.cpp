/*
 * Provides the program's entry point, which creates the MyApp object and runs it.
 */
#include "ui/app/MyApp.h"

wxIMPLEMENT_APP(MyApp);
