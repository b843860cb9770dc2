/*
 * Counts events by slot and prints the first 22 to stderr at normal program exit, with averages
 * per frame; slot 0 is the divisor, and averages show 0 while it is zero.
 */
#pragma once
#include <cstdio>
#include <cstdlib>
struct TmpStats {
  static inline unsigned long long c[32] = {};
  static inline const char* n[32] = {"frames","fixed","tweenActive","setPos","setLocalPos","setAxis","setRot","setScale","setFloat","setOther","placeCalls","reshape","candidates","overlapTests","msgEnter","msgStay","msgExit","instantiate","destroyNow","marked","triggerLive","contactTests"};
  struct P { ~P(){ for(int i=0;i<22;i++) std::fprintf(stderr,"%-14s %12llu  per frame %.2f\n", n[i], c[i], c[0]? (double)c[i]/c[0]:0.0);} };
  static inline P p;
};
#define TS(i) (++TmpStats::c[i])
#define TSA(i,v) (TmpStats::c[i]+=(v))
