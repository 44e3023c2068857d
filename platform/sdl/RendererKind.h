#pragma once
// Which SDL renderer the window draws with: accelerated where the system has one (else
// software), or the one asked for ("--renderer software|accelerated").
namespace tavik {

enum class RendererKind { Automatic, Accelerated, Software };

} // namespace tavik
