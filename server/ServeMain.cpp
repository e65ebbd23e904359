#include "server/ServeMain.h"

#include "base/Exceptions.h"
#include "base/GbkCodec.h"
#include "server/HttpServer.h"
#include "server/ServeOptions.h"
#include "server/ServedKinds.h"
#include "query/OwnVersion.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

namespace quenlo {
namespace {

// Written whole under another name first, so that a reader never sees half a number.
bool WritePortFile(const std::string& path, unsigned short port) {
    const std::string partial = path + ".partial";
    {
        std::ofstream file(partial, std::ios::trunc);
        file << port << '\n';
        if (!file.flush())
            return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    return !error;
}

std::vector<std::string> ServedRoutes() {
    std::vector<std::string> routes{"/health", "/metrics", "/v1/version", "/admin/reload"};
    for (const ServedKind& kind : ServedKinds())
        routes.push_back(kind.Route);
    return routes;
}

int Serve(const ServeOptions& options) {
    const std::string version = OwnVersion().value_or("unknown");
    CurrentTables tables(options.Overlay);
    Metrics counts(ServedRoutes());
    const ApiHandler handler(options.Limits, version, counts,
                             [&] { return ReloadTables(tables, counts); });
    ServerContext context{options.Limits, tables, handler, counts, {}, {}, {}};
    HttpServer server(options, context);
    if (!options.PortFile.empty() && !WritePortFile(options.PortFile, server.Port())) {
        LogLine("cannot write the port file " + options.PortFile);
        return 2;
    }
    const unsigned threads =
        options.Threads ? options.Threads : std::max(1u, std::thread::hardware_concurrency());
    LogLine("version " + version + ", data " + tables.Get()->DataVersion() + ", listening on " +
            options.Address + ':' + std::to_string(server.Port()) + " with " +
            std::to_string(threads) + " threads");
    server.Run(threads);
    LogLine("stopped");
    return 0;
}

} // namespace

int RunQuenloServe(const std::vector<std::string>& args) {
    const ServeOptions options = ParseServeOptions(args);
    switch (options.What) {
    case ServeOptions::Action::Help:
        std::cout << ServeHelpText();
        return 0;
    case ServeOptions::Action::Version:
        std::cout << "quenlo-serve " << OwnVersion().value_or("unknown") << '\n';
        return 0;
    case ServeOptions::Action::UsageError:
        std::cerr << "quenlo-serve: " << options.Error
                  << "\nTry 'quenlo-serve --help' for more information.\n";
        return 2;
    case ServeOptions::Action::Serve:
        break;
    }
    try {
        return Serve(options);
    } catch (const Exception& e) {
        LogLine("cannot load the tables: " + GbkToUtf8(e.Message()));
    } catch (const std::exception& e) {
        LogLine(std::string("cannot start: ") + e.what());
    }
    return 2;
}

} // namespace quenlo
