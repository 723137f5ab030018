#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/devbackend/DevBackend.h"

// The hub's backend API over a content folder, for development runs and tests.
int main(int argc, char** argv) {
    CLI::App cli{"Development backend of the game hub: serves the backend API and plain files "
                 "of a content folder."};
    hub::DevBackendOptions options;
    int port = 0;
    bool quiet = false;
    std::vector<std::string> faults;
    std::vector<std::filesystem::path> contentFolders;
    cli.add_option("--content", contentFolders,
                   "Content folder, repeatable: the first gives the catalog, the categories and "
                   "faults.json; plain files are looked for in each in turn")
        ->required()
        ->check(CLI::ExistingDirectory);
    cli.add_option("--host", options.host, "Address to listen on")->capture_default_str();
    cli.add_option("--port", port, "Port to listen on; 0 picks a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    cli.add_option("--public-base", options.publicBase,
                   "Address that ${BASE} in the content stands for (default http://HOST:PORT)");
    cli.add_option("--catalog-page-size", options.catalogPageSize, "Games per catalog page")
        ->capture_default_str()
        ->check(CLI::Range(1, 100000));
    cli.add_option("--category-page-size", options.categoryPageSize, "Games per category page")
        ->capture_default_str()
        ->check(CLI::Range(1, 100000));
    cli.add_option("--fault", faults,
                   "PATH=KIND test switch, repeatable; KIND: a status code, silent, slow, "
                   "slow:MS, delay:MS, reset, bom, body:TEXT; PATH may end with * and may hold a query");
    cli.add_flag("--quiet", quiet, "No request log on stderr");
    CLI11_PARSE(cli, argc, argv);

    options.contentFolder = contentFolders.front();
    options.moreFileFolders.assign(contentFolders.begin() + 1, contentFolders.end());
    try {
        for (const std::string& fault : faults) options.faults.push_back(hub::BackendFault::Parse(fault));
        if (!quiet) options.log = [](const std::string& line) { std::cerr << line << std::endl; };

        // Blocked before any thread starts, so that every thread inherits the mask and only
        // the wait below takes the signals.
        sigset_t stopSignals;
        sigemptyset(&stopSignals);
        sigaddset(&stopSignals, SIGINT);
        sigaddset(&stopSignals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

        hub::DevBackend backend(std::move(options));
        backend.Start(port);
        std::cout << "listening on " << backend.Address() << std::endl;

        int received = 0;
        sigwait(&stopSignals, &received);
        backend.Stop();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "hub_devbackend: " << error.what() << std::endl;
        return 1;
    }
}
