/*
 * Finds a fault by name or draws one evenly; the distribution includes both ends, hence size() -
 * 1.
 */
#include "program/ChosenFault.h"

#include <random>

Fault ChosenFault(const Circuit& circuit, const std::string& name) {
  if (!name.empty()) return *FaultNamed(circuit, name);
  const std::vector<Fault> faults = FaultsOf(circuit);
  std::random_device device;
  return faults[std::uniform_int_distribution<std::size_t>(0, faults.size() - 1)(device)];
}
