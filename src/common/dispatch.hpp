// From codes to the setters and getters of a state class: steam97 or steam95.
#pragma once

#include <stdexcept>

#include "common/codes.hpp"

namespace kalvetra {

// Puts the state at the two inputs, which must be in the order that the pair's name gives. This
// has to come before property_value, which only reads what the state then holds.
template <class State>
void set_from_pair(input_pair pair, double a, double b, State& state) {
  // There is no default, so that compilers can warn when a new enumerator lacks a case.
  switch (pair) {
    case input_pair::TP: return state.at_tp(a, b);
    case input_pair::TV: return state.at_tv(a, b);
    case input_pair::TH: return state.at_th(a, b);
    case input_pair::TS: return state.at_ts(a, b);
    case input_pair::TU: return state.at_tu(a, b);
    case input_pair::PV: return state.at_pv(a, b);
    case input_pair::PH: return state.at_ph(a, b);
    case input_pair::PS: return state.at_ps(a, b);
    case input_pair::PU: return state.at_pu(a, b);
    case input_pair::HS: return state.at_hs(a, b);
  }
  // Reached only by a value that is no enumerator. Thrown beneath the frame's catching, it becomes
  // KALVETRA_OUT_OF_RANGE.
  throw std::domain_error("set_from_pair");
}

// The state is taken by non-const reference, so a getter is free to change it, for instance to
// keep a result. The value comes back in the units of the state class; the frame converts it
// afterwards.
template <class State>
double property_value(State& state, property_code property) {
  switch (property) {
    case property_code::T: return state.t();
    case property_code::P: return state.p();
    case property_code::V: return state.v();
    // Density is formed from the specific volume, so it needs no getter of its own: a v of 0.002
    // gives 500.
    case property_code::D: return 1 / state.v();
    case property_code::Z: return state.z();
    case property_code::A: return state.a();
    case property_code::S: return state.s();
    case property_code::U: return state.u();
    case property_code::H: return state.h();
    case property_code::G: return state.g();
    case property_code::CV: return state.cv();
    case property_code::CP: return state.cp();
    case property_code::W: return state.w();
    case property_code::ALPHA: return state.alpha();
    case property_code::KAPPA: return state.kappa();
    case property_code::DPDT: return state.dpdt();
    case property_code::DVDT: return state.dvdt();
    case property_code::DVDP: return state.dvdp();
    case property_code::MU: return state.mu();
    case property_code::KT: return state.kt();
    case property_code::ST: return state.st();
    case property_code::PR: return state.pr();
    case property_code::DC: return state.de();
    case property_code::IJT: return state.cjtt();
    case property_code::JT: return state.cjth();
    case property_code::Q: return state.quality();
    case property_code::GAMMA: return state.gamma();
    case property_code::HV: return state.dhv();
  }
  throw std::domain_error("property_value");
}

}  // namespace kalvetra
