#pragma once
// The limits of the numbers and fields the program reads and writes, written once for
// the rules, the command (its checks and its help) and the slip window.

#include <cstddef>

namespace engine {

// The digits of each number.
inline constexpr std::size_t kCifaraJmbg = 13;
inline constexpr std::size_t kCifaraPib = 9;
inline constexpr std::size_t kCifaraRacuna = 18;  // bank 3, account 13, check digits 2

// A payment's reference is at most kZnakovaPoziva characters, its model and check
// digits included, so a model-97 reference has at most kCifaraPoziva digits after its
// check digits.
inline constexpr std::size_t kZnakovaPoziva = 25;
inline constexpr std::size_t kCifaraPoziva = kZnakovaPoziva - 4;

// The fields of an IPS payment code: the payee's and the payer's name (N and P) in at
// most kRedovaNaziva lines of kZnakovaNaziva characters in all (a line break counting
// one), the purpose (S) in one line, the payment code (SF) of kCifaraSifre digits and
// the amount after "RSD" (I) of at most kZnakovaIznosa characters (the field holds 18).
inline constexpr std::size_t kZnakovaNaziva = 70;
inline constexpr std::size_t kRedovaNaziva = 3;
inline constexpr std::size_t kZnakovaSvrhe = 35;
inline constexpr std::size_t kCifaraSifre = 3;
inline constexpr std::size_t kZnakovaIznosa = 15;

// Pixels a module of a QR code's PNG picture.
inline constexpr int kPikselaNajmanje = 1;
inline constexpr int kPikselaNajvise = 40;
inline constexpr int kPikselaPodrazumevano = 8;

}  // namespace engine
