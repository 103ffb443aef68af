#pragma once
// Driver commands of the configuration: {"cmd":"config"} answers every A/B value.
namespace Quillo {

/// Registers "config": {"ok":true,"values":{"<name>":{"indexMode":n,"remote":bool},...},
/// "fetch":"success"|"failure"|"pending"}; CoinRewardPerWord also carries "myCoin".
void RegisterConfigDriverCommands();

}  // namespace Quillo

/// The same, for the app's start-up code.
void RegisterConfigDriverCommands();
