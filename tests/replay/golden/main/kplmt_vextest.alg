<version>
VrTest: Auto=1 OverwriteMode=-1 Extra=0 Reinit=0 GUI=0 ListOnly=0 IO=0

Project                                    nrm typ bgn blk vld knp svp mat prf str stt stp stg  bg  bc  mul norm   mech bet  stl  jxq  kpv  hout brpl ribc bvsp brnd stbt intg raat bgen hwiz watr trdr brpoud vspnew
-------------------------------------------------------------------
kapot.lmw                                 ongeldig bestandstype 
-------------------------------------------------------------------
