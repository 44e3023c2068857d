# Semester 3, female route (short for now; OUTLINE.md has the full plan). Year two begins; a
# couple's first real date, or an afternoon with Sohib for those who are single.

[1.0]
next: 1.1
bg: School_Gate
bgm: 6
id: Kelas XI. Kamu bukan anak baru lagi. Adik-adik kelas memandangmu dengan hormat, atau mungkin hanya bingung mencari toilet.
en: Year eleven. You're not the new kid any more. The first-years look at you with respect, or maybe they're just lost looking for the toilets.
ko: 2학년이 됐다. 이제 신입생이 아니다. 1학년들이 존경의 눈빛으로 쳐다본다. 아니면 그냥 화장실을 못 찾는 건지도.
>

[1.1]
next: 2.0
character: Sohib
name: Sohib | Sohib | 소희
bg: Corridor
bgm: 7
id: Sis, kita sekelas lagi! Takdir memang nggak bisa dilawan. Gue udah booking bangku paling belakang.
en: Sis, same class again! You can't fight destiny. I've already booked the back row.
ko: 야, 또 같은 반이다! 운명은 거스를 수 없나 봐. 맨 뒷자리는 내가 벌써 맡아 놨어.
> soc+1 mod+1
  id: "Duduk di belakang bareng Sohib"
  en: "Sit at the back with Sohib"
  ko: "소희랑 뒷자리에 앉는다"
> aka+2 soc-1
  id: "Aku duduk di depan saja."
  en: "I'll sit at the front."
  ko: "난 앞자리에 앉을게."

[2.0]
next: 3.0
multibranch
require:
interest: 1|0
character: Sohib
name: Sohib | Sohib | 소희
bg: Park
bgm: 7
id: Sabtu ini kosong? Gue mau nyoba semua jajanan di pasar malam. Semua. Gue butuh saksi, sis.
en: Free this Saturday? I want to try every snack at the night market. Every single one. I need a witness, sis.
ko: 이번 토요일 시간 돼? 야시장 간식을 전부 먹어 볼 거야. 하나도 빠짐없이. 증인이 필요해.
> soc+2 mod+2 mon-2
  id: "Aku saksinya!"
  en: "I'll be your witness!"
  ko: "내가 증인 할게!"
> aka+2 mod-1
  id: "Aku belajar saja."
  en: "I'll study instead."
  ko: "난 공부할래."

[2.0]
next: 3.0
multibranch
require: Mita_2_2
interest: 2|0
character: Mita
face: Happy
bg: Cafe
bgm: 8
id: Aku sudah menyusun rencana kencan kita. Jam tiga toko buku, jam empat kafe, jam lima pulang. Kenapa kamu ketawa? Ini rencana yang bagus!
en: I've planned our date. Three o'clock bookshop, four o'clock cafe, five o'clock home. Why are you laughing? It's a good plan!
ko: 우리 데이트 계획 다 짰어. 세 시 서점, 네 시 카페, 다섯 시 귀가. 왜 웃어? 좋은 계획이잖아!
> mod+3 mon-2
  id: "Rencana yang sempurna."
  en: "It's a perfect plan."
  ko: "완벽한 계획이야."
> aka+2 mod-1
  id: "Maaf, minggu ini aku harus belajar."
  en: "Sorry, I have to study this week."
  ko: "미안, 이번 주엔 공부해야 해."

[2.0]
next: 3.0
multibranch
require: Rika_2_2
interest: 2|0
character: Rika
face: Happy
bg: Park
bgm: 8
id: Kencan? Oke! Kita lari pagi keliling taman, terus makan bubur ayam. Itu kencan paling romantis yang bisa kubayangkan.
en: A date? Okay! We jog around the park in the morning, then eat chicken porridge. That's the most romantic date I can imagine.
ko: 데이트? 좋아! 아침에 공원 한 바퀴 뛰고 닭죽 먹자. 내가 상상할 수 있는 제일 로맨틱한 데이트야.
> kes+2 mod+2 mon-1
  id: "Aku ikut lari!"
  en: "I'll run with you!"
  ko: "같이 뛸게!"
> aka+2 mod-1
  id: "Lain kali, ya."
  en: "Next time, okay?"
  ko: "다음에 하자."

[2.0]
next: 3.0
multibranch
require: Agnes_2_2
interest: 2|0
character: Agnes
face: Happy
bg: Cafe
bgm: 8
id: Bosku kasih kami dua kue gratis, katanya untuk "pasangan favorit kafe". Aku sudah bilang kita bukan... ya, kita memang pasangan, sih.
en: My boss gave us two free cakes, "for the cafe's favourite couple", he said. I told him we're not... well, we are a couple.
ko: 사장님이 "카페에서 제일 좋아하는 커플"이라고 케이크 두 개를 공짜로 주셨어. 우리 그런 사이 아니라고... 아, 그런 사이 맞구나.
> mod+3 kes+1
  id: Makan kue bersama Agnes
  en: Share the cakes with Agnes
  ko: 순덕이와 케이크를 나눠 먹는다
> aka+2 mod-1
  id: "Aku bawa pulang saja, harus belajar."
  en: "I'll take mine home, I have to study."
  ko: "난 포장해 갈게, 공부해야 해."

[2.0]
next: 3.0
multibranch
require: Lena_2_2
interest: 2|0
character: Lena
face: Happy
bg: Bedroom
bgm: 8
id: Lena: "Kencan online! Kita main co-op sampai jam sembilan. Jam sembilan lewat satu menit, kamu tidur. Aku serius soal jam tidurmu."
en: Lena: "An online date! We play co-op until nine. At one minute past nine, you sleep. I'm serious about your bedtime."
ko: 수정: "온라인 데이트! 아홉 시까지 협동 플레이 하자. 아홉 시 일 분에는 자는 거야. 네 수면 시간에 대해선 진지해."
> mod+3 kes-1
  id: "Player 2 siap!"
  en: "Player 2 ready!"
  ko: "플레이어 2 준비 완료!"
> aka+2 mod-1
  id: "Malam ini aku belajar dulu."
  en: "Tonight I study first."
  ko: "오늘 밤은 공부부터 할게."

[3.0]
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 9
id: Kelas sebelas bukan kelas sepuluh. Nilai rapor kalian mulai dilihat universitas. Jadi, buka buku halaman satu.
en: Year eleven isn't year ten. Universities start looking at your report cards now. So, open your books at page one.
ko: 2학년은 1학년과 다르다. 이제부터 대학이 너희 성적표를 본다. 그러니까 책 1쪽 펴라.
> aka+3 mod-2
  id: Buka halaman satu dengan semangat
  en: Open page one with enthusiasm
  ko: 의욕적으로 1쪽을 편다
> mod+1 aka-1
  id: Buka halaman satu dengan menguap
  en: Open page one with a yawn
  ko: 하품하며 1쪽을 편다
