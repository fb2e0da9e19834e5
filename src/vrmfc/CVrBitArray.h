// A set of numbered flags in 32-bit words, fillable from a selection string such as "1,3-5,8-16-2".
#pragma once

#include <cstdint>
#include <vector>

class CVrBitArray {
 public:
  CVrBitArray() { Create(0); }
  explicit CVrBitArray(unsigned bits) { Create(bits); }
  virtual ~CVrBitArray() = default;

  // Stores the bit count and clears (bits - 1) / 32 + 1 words; no words for 0.
  void Create(unsigned bits);
  void ClearAll();
  void Free();
  // Sets bit i when i is below the bit count; otherwise nothing.
  void Set(unsigned i);
  bool IsSet(unsigned i) const;

  // Longest selection text accepted.
  static constexpr int kMaxSelectionLength = 2000;

  // Re-creates the array with bits bits, all clear, and sets the bits the text selects: numbers
  // are 1-based (number k is bit k - 1); "a-b" is a range, "a-b-s" a range with step s, and a
  // range may run downwards. Returns 1 on success; 0 on a syntax error, with errorPosition set to
  // the 0-based index of the offending character, or -1 when the text is longer than 2000
  // characters. Nothing is set when the text has an error.
  int FromSelectionString(const char* text, int bits, int* errorPosition);

  unsigned BitCount() const { return bitCount_; }
  int WordCount() const { return wordCount_; }
  const uint32_t* Words() const { return words_.empty() ? nullptr : words_.data(); }

 private:
  std::vector<uint32_t> words_;
  unsigned bitCount_ = 0;
  int wordCount_ = 0;
};

// The name under which the framework's self-test knows the bit array.
using VrBitArray = CVrBitArray;
