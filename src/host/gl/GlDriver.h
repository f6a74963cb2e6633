#pragma once

/// The library behind the current GL context.
namespace Engine::GlDriver {

/// Whether it draws on the processor, for want of a graphics card.
bool IsSoftware();

/// Keeps it in memory after its context has closed. Mesa never frees some tables that it makes once: each
/// unloading would lose them, and bury real leaks in the leak checker's report.
void KeepLoaded();

}  // namespace Engine::GlDriver
