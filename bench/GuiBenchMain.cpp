// The entry point of benchmarks that make real windows, on the tests' virtual display, with the
// build tree's data.

#include "support/VirtualDesktop.h"
#include "vynProduct.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/stdpaths.h>

#include <iostream>

int main(int argc, char** argv)
try {
    benchmark::Initialize(&argc, argv);

    const support::VirtualDesktop desktop("1920x1080");
    wxApp::SetInstance(new wxApp);
    const wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk())
        return EXIT_FAILURE;

    wxTheApp->SetAppName(vynAPP_NAME);
    wxStandardPaths::Get().SetInstallPrefix(BUILD_TREE);
    wxImage::AddHandler(new wxPNGHandler);
    benchmark::RunSpecifiedBenchmarks();
    return EXIT_SUCCESS;
} catch (const std::exception& exception) {
    std::cerr << exception.what() << '\n';
    return EXIT_FAILURE;
}
