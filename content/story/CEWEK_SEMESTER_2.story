# Semester 2, female route: "finding your thing". A short semester of twenty-five days that ends
# when its script runs out; the exam gate at the end needs academics of at least 75.
#
#   days 1-3    the new semester, Sohib's plan to "find our thing", the club form
#   days 4-11   everyday life (random): homework, Rika's practice match, Lena's level two,
#               a late K-drama, a Saturday at Cafe Senja, Mita's study group, level-five seblak,
#               the Monday assembly
#   days 12-14  Sohib's thing is cooking: the first tasting (interest), the biology quiz
#   days 15-21  everyday life (random): the market with Mom, the food bazaar, the history test,
#               the class chat, the duck umbrella, five laps with Rika, the online sale
#   days 22-25  Sohib's birthday (interest; the dense answer misses it), the last revision,
#               exam morning (narration without effects: the semester ends on it)
#
# Flags: none are raised here (the female route has no love interest among the girls; Sohib's
# flag stays as semester 1 left it). The girls' semester-1 flags only choose friendlier lines.
# Interest: +1 on day 12, +1 on day 22.
# Balance: the first answer mostly says yes to people (mood and social life up, academics and
# money down), the second mostly holds back to study (academics up, mood and social life down).
# Always the first fails the exam or goes over on mood; always the second burns out on mood.

[1.0]
next: 1.1
bg: School_Gate
bgm: 6
id: Semester dua. Kata Sohib, semester ini kita harus "menemukan jati diri". Kata Ibu, semester ini kamu harus menemukan kaus kaki yang satunya.
en: Semester two. Sohib says this is the semester we "find ourselves". Mom says this is the semester you find your other sock.
ko: 2학기. 소희 말로는 이번 학기에 '진짜 나'를 찾아야 한단다. 엄마 말로는 이번 학기엔 양말 한 짝부터 찾아야 한단다.
>

[1.1]
next: 2.0
character: Sohib
name: Sohib | Sohib | 소희
bg: Corridor
bgm: 7
id: Sis, gue mikir selama liburan. Rika punya basket, Lena punya game, Mita punya... semuanya. Cuma kita yang belum punya "sesuatu". Semester ini kita cari!
en: Sis, I did some thinking over the holidays. Rika has basketball, Lena has her game, Mita has... everything. We're the only ones without a "thing". This semester, we find ours!
ko: 야, 방학 동안 생각해 봤는데. 윤숙이는 농구, 수정이는 게임, 채빈이는... 다 있잖아. '내 것'이 없는 건 우리뿐이야. 이번 학기에 찾자!
> soc+2 mod+2 aka-1
  id: "Oke. Kita cari bareng."
  en: "Deal. We find our thing together."
  ko: "좋아. 같이 찾자."
> aka+2 soc-2 mod-2
  id: "Sesuatu-ku itu lulus ujian."
  en: "My thing is passing the exam."
  ko: "내 '것'은 시험 통과야."

[2.0]
next: 2.1|2.2
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 6
id: Mulai semester ini setiap siswa wajib ikut satu ekskul. Formulir dikumpulkan Jumat. Yang tidak memilih, Ibu pilihkan. Pramuka masih kekurangan orang untuk mendirikan tenda.
en: From this semester every student must join one club. Forms are due Friday. Whoever doesn't choose, I'll choose for. The scouts are still short of people to pitch tents.
ko: 이번 학기부터 모든 학생은 동아리 하나에 꼭 들어가야 한다. 신청서는 금요일까지. 안 고르면 선생님이 골라 준다. 스카우트부에 텐트 칠 사람이 아직 모자라거든.
> soc+2 mod+3 mon-3 aka-1
  id: Klub masak, bareng Sohib
  en: The cooking club, with Sohib
  ko: 소희랑 요리 동아리
> aka+2 mod-3 soc-1
  id: Klub sains
  en: The science club
  ko: 과학 동아리

[2.1]
next: 3.0
character: Sohib
name: Sohib | Sohib | 소희
bg: Canteen
bgm: 7
id: Klub masak, hari pertama. Tugasnya telur dadar. Punya gue gosong sebelah, punya lo mentah sebelah. Kalau digabung... jadi satu telur yang sempurna, sis!
en: Cooking club, day one. The task: an omelette. Mine's burnt on one side, yours is raw on one side. Put them together and... one perfect omelette, sis!
ko: 요리 동아리 첫날. 과제는 계란말이. 내 건 한쪽이 탔고, 네 건 한쪽이 덜 익었어. 둘을 합치면... 완벽한 계란 하나 완성이야!
> mod+2 soc+1 aka-2
  id: Makan telur "sempurna" itu berdua
  en: Share the "perfect" omelette
  ko: '완벽한' 계란을 나눠 먹는다
> aka+2 mod-2
  id: Baca resepnya sekali lagi
  en: Read the recipe once more
  ko: 레시피를 다시 읽는다

[2.2]
next: 3.0
bg: Classroom
bgm: 7
id: Pertemuan pertama klub sains: gunung berapi dari soda kue. Gunung berapi kelompokmu meletus terlalu cepat dan membasahi sepatu ketua klub.
en: The science club's first meeting: a baking-soda volcano. Your group's volcano erupts too early and soaks the club captain's shoes.
ko: 과학 동아리 첫 모임: 베이킹소다 화산 만들기. 너희 조 화산이 너무 일찍 터져서 부장 신발이 흠뻑 젖었다.
> mod+2 soc+1 aka-1
  id: Tertawa dan coba lagi
  en: Laugh and try again
  ko: 웃고 다시 해 본다
> aka+2 mod-3
  id: Catat apa yang salah
  en: Write down what went wrong
  ko: 뭐가 잘못됐는지 적는다

[3.0]
character: Ibu
name: Ibu | Mom | 엄마
face: Normal
bg: Home
bgm: 6
id: Uang ekskul sudah Ibu masukkan ke amplop. Sisanya uang jajan seminggu. Ingat: jajan boleh, boros jangan.
en: I've put the club fee in an envelope. The rest is your pocket money for the week. Remember: snacks yes, splurging no.
ko: 동아리 회비는 봉투에 넣어 뒀어. 나머지는 일주일 용돈이야. 군것질은 되지만 낭비는 안 돼.
> mon+2 mod+2 kes-1
  id: Beli martabak untuk merayakan
  en: Buy martabak to celebrate
  ko: 마르타박을 사서 자축한다
> mon+5 mod-3
  id: Simpan baik-baik
  en: Put it away carefully
  ko: 잘 챙겨 둔다

---

[4.0]
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 6
id: PR matematika: persamaan kuadrat, dua puluh soal. Ibu tahu ada grup chat yang membagikan jawaban. Ibu juga tahu jawabannya salah semua.
en: Maths homework: quadratic equations, twenty problems. I know there's a group chat sharing the answers. I also know every answer in it is wrong.
ko: 수학 숙제: 이차방정식 스무 문제. 답을 돌리는 단톡방이 있는 거 안다. 그 답이 전부 틀렸다는 것도 안다.
> aka-2 mod+1 soc+1
  id: Cek grup chat dulu...
  en: Check the group chat first...
  ko: 일단 단톡방을 본다...
> aka+3 mod-3 kes-2
  id: Kerjakan sendiri sampai malam
  en: Do them yourself, late into the night
  ko: 밤늦게까지 혼자 푼다

[5.0]
multibranch
require:
character: Rika
face: Happy
bg: Basketball_Court
bgm: 11
id: Hei, [namaplayer]! Tim basket putri butuh satu pemain cadangan buat latihan tanding. Nggak perlu jago. Cukup lari dan jangan takut bola.
en: Hey, [namaplayer]! The girls' basketball team needs one sub for a practice match. You don't have to be good. Just run and don't be scared of the ball.
ko: 야, [namaplayer]! 여자 농구부 연습 경기에 후보가 한 명 필요해. 잘할 필요 없어. 그냥 뛰고 공만 안 무서워하면 돼.
> kes-2 soc+2 mod+2 aka-2 mon-1
  id: Ikut latihan tanding
  en: Join the practice match
  ko: 연습 경기에 나간다
> aka+2 kes+1 soc-2 mod-2
  id: "Maaf, aku ada les."
  en: "Sorry, I've got tutoring."
  ko: "미안, 나 학원 가야 해."

[5.0]
multibranch
require: Rika_1_1
character: Rika
face: Happy
bg: Basketball_Court
bgm: 11
id: Hei, pencetak angka ke ring sendiri terbaik se-sekolah! Tim butuh cadangan buat latihan tanding. Aku tetap percaya kamu. Ring yang satunya, ya, kali ini.
en: Hey, the school's finest scorer of own baskets! The team needs a sub for a practice match. I still trust you. The other hoop this time, okay?
ko: 야, 우리 학교 최고의 자책골 제조기! 연습 경기에 후보가 필요해. 난 아직 너 믿어. 이번엔 반대쪽 골대다, 알았지?
> kes-2 soc+3 mod+2 aka-2 mon-1
  id: "Ring yang satunya. Siap!"
  en: "The other hoop. Got it!"
  ko: "반대쪽 골대. 알았어!"
> aka+2 kes+1 soc-2 mod-2
  id: "Aku menonton dari bangku saja."
  en: "I'll watch from the bench."
  ko: "난 벤치에서 구경할게."

[6.0]
multibranch
require:
character: Lena
face: Happy
bg: Computer_Lab
bgm: 7
id: Level dua "Kucing Ninja" sudah jadi! Aku butuh penguji. Aturannya cuma satu: jangan lempar mouse kalau kalah. Yang terakhir melakukannya sekarang pakai mouse bekas.
en: Level two of "Ninja Cat" is done! I need a tester. Only one rule: don't throw the mouse when you lose. The last person who did now uses a second-hand mouse.
ko: "닌자 고양이" 2레벨 완성! 테스터가 필요해. 규칙은 하나야. 지면 마우스 던지지 않기. 마지막으로 던진 사람은 지금 중고 마우스 써.
> mod+3 aka-2 kes-1
  id: Main sampai lab ditutup
  en: Play until the lab closes
  ko: 컴퓨터실 닫을 때까지 한다
> aka+2 mod-3 soc-1
  id: Tanya cara dia membuat levelnya
  en: Ask how she built the level
  ko: 레벨을 어떻게 만들었는지 물어본다

[6.0]
multibranch
require: Lena_1_1
character: Lena
face: Happy
bg: Computer_Lab
bgm: 7
id: Penjual jajanan bijak di level satu, yang pakai wajahmu, sekarang punya penggemar! Di level dua dia muncul lagi. Mau menguji dirimu sendiri?
en: The wise snack seller in level one, the one with your face, has fans now! The NPC is back in level two. Want to test-play yourself?
ko: 1레벨에 나온 현명한 간식 장수, 네 얼굴 한 그 NPC 말이야, 팬이 생겼어! 2레벨에도 또 나와. 너 자신을 테스트해 볼래?
> mod+3 soc+1 aka-2 kes-1
  id: "Aku harus bertemu diriku sendiri."
  en: "I have to meet myself."
  ko: "나 자신을 만나 봐야지."
> aka+2 mod-3 soc-1
  id: Minta dia menjelaskan kodenya
  en: Ask her to explain the code
  ko: 코드를 설명해 달라고 한다

[7.0]
character: Sohib
name: Sohib | Sohib | 소희
bg: Chat_-_Chatroom
bgm: 7
id: Sohib: "Sis, lo udah tidur? Gue nemu drakor baru. Episode satu aja. Sumpah, satu aja." Jam di ponselmu: 22.47.
en: Sohib: "Sis, you asleep? Found a new K-drama. Just episode one. I swear, just one." The clock on your phone: 22:47.
ko: 소희: "야, 자? 새 드라마 찾았어. 1화만. 진짜 딱 1화만." 휴대폰 시계는 22:47.
> mod+2 soc+2 kes-2 aka-1
  id: Nonton bareng lewat video call
  en: Watch it together on a video call
  ko: 영상 통화로 같이 본다
> kes+3 mod-2 soc-2
  id: "Besok saja. Aku mau tidur."
  en: "Tomorrow. I'm going to sleep."
  ko: "내일 보자. 나 잘래."

[8.0]
multibranch
require:
character: Agnes
face: Happy
bg: Cafe
bgm: 6
id: Kafe Senja kekurangan orang hari Sabtu. Cuci gelas, antar pesanan, gajinya lumayan. Kata bosku, "Yang penting senyum." Aku sudah senyum sejak jam enam pagi.
en: Cafe Senja is short-staffed on Saturday. Washing glasses, carrying orders, decent pay. My boss says, "Just keep smiling." I've been smiling since six this morning.
ko: 카페 슨자가 토요일에 일손이 부족해. 컵 닦고 서빙하는 일이고, 보수도 괜찮아. 사장님은 "웃기만 하면 돼"래. 난 아침 여섯 시부터 웃고 있어.
> mon+5 kes-3 aka-1
  id: Ambil shift Sabtu
  en: Take the Saturday shift
  ko: 토요일 근무를 한다
> mod+2 soc+1 mon-4
  id: Datang sebagai pelanggan saja
  en: Come as a customer instead
  ko: 손님으로만 간다

[8.0]
multibranch
require: Agnes_1_1
character: Agnes
face: Happy
bg: Cafe
bgm: 6
id: Kamu yang dulu mencuci dua ratus gelas itu, kan? Bosku masih menceritakannya ke semua orang. Dia minta kamu datang lagi hari Sabtu. Kali ini dibayar penuh, janji.
en: You're the one who washed those two hundred glasses, right? My boss still tells everyone. He wants you back on Saturday. Full pay this time, promise.
ko: 예전에 컵 이백 개 닦아 준 게 너지? 사장님이 아직도 만나는 사람마다 그 얘기를 해. 토요일에 또 와 달래. 이번엔 제대로 돈 준대, 약속해.
> mon+6 kes-3 aka-1
  id: "Demi dua ratus gelas berikutnya."
  en: "For the next two hundred glasses."
  ko: "다음 컵 이백 개를 위하여."
> mod+2 soc+1 mon-4
  id: Datang sebagai pelanggan saja
  en: Come as a customer instead
  ko: 손님으로만 간다

[9.0]
multibranch
require:
character: Mita
face: Normal
bg: Library
bgm: 6
id: Aku membuat kelompok belajar hari Minggu di perpustakaan kota. Jadwalnya per tiga puluh menit, termasuk istirahat minum. Kamu ikut?
en: I'm starting a Sunday study group at the city library. It's planned in thirty-minute slots, drinks breaks included. Are you in?
ko: 일요일에 시립 도서관에서 스터디 모임을 해. 음료 쉬는 시간까지 30분 단위로 계획 짜 놨어. 올래?
> mod+2 kes+1 aka-2
  id: "Hari Minggu itu milik kasurku."
  en: "Sunday belongs to my bed."
  ko: "일요일은 내 이불 거야."
> aka+3 soc+1 mod-4 mon-1
  id: "Ikut, istirahat minumnya juga."
  en: "I'm in, drinks breaks and all."
  ko: "갈게, 쉬는 시간까지 전부."

[9.0]
multibranch
require: Mita_1_1
character: Mita
face: Happy
bg: Library
bgm: 6
id: Aku butuh orang yang bisa diandalkan di kelompok belajar Minggu. Orang yang dulu membantuku membuat mading. ...Namamu sudah kutulis. Pakai pulpen.
en: I need someone reliable for my Sunday study group. Someone who once helped me with a noticeboard. ...I've already written your name down. In pen.
ko: 일요일 스터디 모임에 믿을 만한 사람이 필요해. 예전에 게시판 만드는 걸 도와준 사람 같은. ...네 이름 벌써 적었어. 볼펜으로.
> mod+2 kes+1 aka-2
  id: "Pulpen bisa dicoret, lho."
  en: "Pen can be crossed out, you know."
  ko: "볼펜도 줄 그을 수 있거든."
> aka+3 soc+2 mod-4 mon-1
  id: "Kalau pakai pulpen, aku datang."
  en: "If it's in pen, I'll come."
  ko: "볼펜으로 썼다면 가야지."

[10.0]
bg: Canteen
bgm: 7
id: Kantin punya menu baru: seblak level lima. Di menu ada tulisan kecil: "Tidak menerima keluhan." Sohib sudah pesan dua.
en: The canteen has a new dish: level-five seblak. In small print on the menu: "No complaints accepted." Sohib has already ordered two.
ko: 매점에 신메뉴가 나왔다. 5단계 스블락(매운 끄루뿍 볶음). 메뉴판 구석에 작은 글씨로 '불만 접수 안 받음'. 소희는 벌써 두 그릇을 시켰다.
> mod+3 soc+1 kes-1 mon-3
  id: Tantang Sohib: yang menangis duluan kalah
  en: Challenge Sohib: first to cry loses
  ko: 소희와 누가 먼저 우나 대결한다
> kes+2 mod-2 soc-1 mon-1
  id: Pesan nasi dan teh hangat saja
  en: Just rice and warm tea for you
  ko: 밥이랑 따뜻한 차만 시킨다

[11.0]
character: Kepsek
name: Bu Kepala Sekolah | Principal | 교장 선생님
face: Happy
bg: Schoolyard
bgm: 6
id: Upacara hari Senin. Bu Kepala Sekolah berpidato tentang "semangat menemukan jati diri". Sudah dua puluh menit. Matahari ikut berpidato, lebih panas.
en: Monday assembly. The principal is giving a speech on "the spirit of finding yourself". Twenty minutes so far. The sun is giving a speech too, a hotter one.
ko: 월요일 조회. 교장 선생님이 '나를 찾는 정신'에 대해 연설 중이다. 벌써 이십 분째. 해님도 같이 연설 중이다. 더 뜨겁게.
> mod+2 soc+1 kes+1 aka-2
  id: Pura-pura pusing bareng Sohib, kabur ke UKS
  en: Fake a dizzy spell with Sohib and escape to the sick bay
  ko: 소희랑 어지러운 척하고 보건실로 도망친다
> aka+1 kes-3 mod-1
  id: Berdiri tegak dan mencatat pidatonya
  en: Stand tall and take notes on the speech
  ko: 똑바로 서서 연설을 받아 적는다

---

[12.0]
next: 13.0|13.1
interest: 1|0
character: Sohib
name: Sohib | Sohib | 소희
bg: Canteen
bgm: 6
id: Sis... kayaknya gue udah nemu "sesuatu" gue. Masak. Tapi kalau gue bilang ke abang gue, dia pasti ketawa. Besok gue bawain nasi goreng buatan gue. Lo mau jadi juri pertama?
en: Sis... I think I've found my thing. Cooking. But if I tell my brother, he'll laugh. Tomorrow I'll bring my own fried rice. Will you be my first judge?
ko: 야... 나 '내 것'을 찾은 것 같아. 요리. 근데 오빠한테 말하면 분명 비웃을 거야. 내일 내가 만든 볶음밥 가져올게. 첫 번째 심사위원 해 줄래?
> soc+2 mod+3 aka-1 mon-1
  id: "Juri pertama siap. Bawa porsi besar."
  en: "First judge, ready. Bring a big portion."
  ko: "첫 번째 심사위원 대기 중. 양 많이 가져와."
> aka+2 soc-3 mod-3
  id: "Besok aku ulangan. Lain kali, ya."
  en: "I've got a test tomorrow. Another time."
  ko: "내일 시험이라. 다음에 하자."

[13.0]
next: 14.0
character: Sohib
name: Sohib | Sohib | 소희
bg: Canteen
bgm: 7
id: Nih, nasi goreng Sohib edisi perdana. Jujur, ya, sis. Jujur yang lembut. Jujur yang nggak bikin gue nangis di kantin.
en: Here it is: Sohib's fried rice, first edition. Be honest, sis. Gently honest. The kind of honest that won't make me cry in the canteen.
ko: 자, 소희표 볶음밥 초판이야. 솔직하게 말해 줘. 부드럽게 솔직하게. 매점에서 나 울리지 않을 만큼만.
> mod+2 soc+1 kes-1
  id: Habiskan sepiring: "Enak banget!"
  en: Clear the plate: "So good!"
  ko: 한 그릇 다 비운다: "진짜 맛있어!"
> soc+1 aka+1 mod-1
  id: "Kurangi garam, tambah bawang putih."
  en: "Less salt, more garlic."
  ko: "소금은 줄이고 마늘은 더."

[13.1]
next: 14.0
bg: Library
bgm: 10
id: Ulangan selesai. Di ponselmu ada foto dari Sohib: sepiring nasi goreng, dan tulisan "Juri cadangan: kucing tetangga. Dia suka."
en: The test is over. On your phone there's a photo from Sohib: a plate of fried rice, captioned "Backup judge: the neighbour's cat. She liked it."
ko: 시험이 끝났다. 휴대폰에 소희가 보낸 사진이 와 있다. 볶음밥 한 접시와 '대타 심사위원: 옆집 고양이. 맛있대.'
> aka+1 mod-2

[14.0]
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 9
id: Kuis dadakan biologi. Tenang, hanya lima soal. Kalau kalian memperhatikan minggu lalu, ini mudah. Kalau tidak... ya, tetap lima soal.
en: Pop quiz, biology. Relax, only five questions. If you paid attention last week, it's easy. If not... well, it's still five questions.
ko: 생물 깜짝 퀴즈다. 걱정 마, 다섯 문제뿐이야. 지난주에 집중했으면 쉽다. 안 했으면... 그래도 다섯 문제다.
> aka-2 mod+1
  id: Tebak semua, selesai duluan
  en: Guess everything, finish first
  ko: 다 찍고 제일 먼저 낸다
> aka+2 mod-3
  id: Jawab pelan-pelan
  en: Answer slowly and carefully
  ko: 천천히 신중하게 푼다

---

[15.0]
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 6
id: Besok pagi temani Ibu ke pasar, ya? Ibu butuh orang untuk membawa belanjaan. Dan untuk menawar. Kamu kan tega kalau menawar.
en: Come to the market with me tomorrow morning? I need someone to carry the shopping. And to haggle. You're ruthless at haggling.
ko: 내일 아침에 엄마랑 시장 같이 가 줄래? 장바구니 들 사람이 필요해. 그리고 흥정할 사람도. 너 흥정할 때 무자비하잖아.
> kes-2 mon+3 mod+1 aka-1
  id: Ikut dan menawar habis-habisan
  en: Go and haggle like a pro
  ko: 따라가서 제대로 흥정한다
> aka+2 mod-3 soc-1
  id: "Aku harus mengerjakan tugas, Bu."
  en: "I have homework to do, Mom."
  ko: "저 숙제해야 해요, 엄마."

[16.0]
bg: Schoolyard
bgm: 7
id: Bazar makanan kelas sepuluh! Dua puluh stan, dua puluh jenis gorengan, dan satu kardus bertuliskan "Uang Kas Kelas".
en: The year-ten food bazaar! Twenty stalls, twenty kinds of fritters, and one cardboard box marked "Class Fund".
ko: 1학년 먹거리 바자회! 부스 스무 개, 튀김 스무 종류, 그리고 '학급비'라고 적힌 상자 하나.
> mod+3 soc+1 mon-4 kes-1
  id: Cicipi semua stan bersama Sohib
  en: Try every stall with Sohib
  ko: 소희랑 모든 부스를 맛본다
> mon+2 soc+1 kes-2 mod-2
  id: Jaga stan kelas sampai sore
  en: Mind the class stall till evening
  ko: 저녁까지 반 부스를 지킨다

[17.0]
bg: Bedroom
bgm: 6
id: Jam sepuluh malam. Besok ulangan sejarah, tapi matamu sudah seberat tas sekolah hari Senin.
en: Ten at night. Tomorrow is the history test, but your eyelids are as heavy as a school bag on a Monday.
ko: 밤 열 시. 내일은 역사 시험인데 눈꺼풀이 월요일 책가방만큼 무겁다.
> kes+3 aka-2
  id: Tidur, lalu bangun subuh untuk mengulang
  en: Sleep, and revise at dawn
  ko: 자고 새벽에 일어나 복습한다
> aka+3 kes-2 mod-3
  id: Kopi, lalu bab tiga sampai lima
  en: Coffee, then chapters three to five
  ko: 커피 한 잔, 그리고 3단원부터 5단원까지

[18.0]
bg: Chat_-_Chatroom
bgm: 7
id: Grup kelas X-3 meledak: seseorang memotret guru olahraga tertidur di ruang guru. Tiga ratus pesan dalam sepuluh menit.
en: The X-3 group chat is exploding: someone photographed the PE teacher asleep in the staff room. Three hundred messages in ten minutes.
ko: 1학년 3반 단톡방이 폭발했다. 누가 교무실에서 졸고 있는 체육 선생님을 찍었다. 10분 만에 메시지 삼백 개.
> soc+3 mod+2 aka-2
  id: Ikut membuat stiker dari fotonya
  en: Help turn the photo into stickers
  ko: 그 사진으로 이모티콘 만드는 걸 돕는다
> aka+2 soc-3 mod-2
  id: Matikan notifikasi, lanjut belajar
  en: Mute it and keep studying
  ko: 알림을 끄고 계속 공부한다

[19.0]
multibranch
require:
character: Sohib
name: Sohib | Sohib | 소희
bg: Street
bgm: 7
id: Hujan deras, sis. Gue bawa payung, nih. Memang sih ukuran anak TK dan gambarnya bebek. Tapi muat berdua. Kalau kita tipis-tipisin badan.
en: It's pouring, sis. I brought an umbrella. Okay, it's kindergarten-sized and covered in ducks. But it fits two. If we make ourselves thin.
ko: 비 엄청 온다. 나 우산 가져왔어. 유치원생용에 오리 그림이긴 한데. 둘이 쓸 수 있어. 몸을 최대한 얇게 만들면.
> soc+2 mod+3 kes-2 aka-1
  id: Berbagi payung bebek, basah berdua
  en: Share the duck umbrella, get soaked together
  ko: 오리 우산을 같이 쓰고 둘 다 젖는다
> aka+2 mod-3 soc-1
  id: Tunggu reda di perpustakaan
  en: Wait it out in the library
  ko: 도서관에서 비가 그치길 기다린다

[19.0]
multibranch
require: Sohib_1_1
character: Sohib
name: Sohib | Sohib | 소희
bg: Street
bgm: 7
id: Hujan deras, konco! Dulu lo bagi bekal, sekarang gue bagi payung. Ukuran anak TK, gambar bebek. Utang budi gue lunas? Belum? Oke, belum.
en: It's pouring, pal! You once shared your lunch, now I share my umbrella. Kindergarten-sized, with ducks. Does that settle my debt? No? Okay, not yet.
ko: 비 엄청 온다, 친구야! 예전에 네가 도시락 나눠 줬으니까 이번엔 내가 우산 나눠 줄게. 유치원생용, 오리 그림. 이걸로 빚 갚은 거지? 아니야? 그래, 아직 아니구나.
> soc+2 mod+3 kes-2 aka-1
  id: Berbagi payung bebek, basah berdua
  en: Share the duck umbrella, get soaked together
  ko: 오리 우산을 같이 쓰고 둘 다 젖는다
> aka+2 mod-3 soc-1
  id: Tunggu reda di perpustakaan
  en: Wait it out in the library
  ko: 도서관에서 비가 그치길 기다린다

[20.0]
character: Rika
face: Happy
bg: Schoolyard
bgm: 11
id: Olahraga, lima putaran! Aku sudah selesai, kamu baru putaran kedua? Ayo, aku temani. Aku lari mundur saja biar adil.
en: PE, five laps! I'm done and you're only on lap two? Come on, I'll keep you company. I'll run backwards so it's fair.
ko: 체육 시간, 운동장 다섯 바퀴! 난 벌써 끝났는데 넌 이제 두 바퀴째야? 자, 같이 뛰어 줄게. 공평하게 난 뒤로 뛸게.
> kes+3 soc+1 mod-2
  id: Selesaikan lima putaran bersama Rika
  en: Finish all five laps with Rika
  ko: 윤숙이랑 다섯 바퀴를 다 뛴다
> aka+1 mod+1 kes-2 soc-1
  id: Pura-pura kram, duduk sambil baca catatan
  en: Fake a cramp and read your notes on the bench
  ko: 쥐 난 척하고 벤치에서 노트를 본다

[21.0]
bg: Bedroom
bgm: 7
id: Tanggal kembar! Aplikasi belanja memberi diskon tujuh puluh persen. Kotak pensil kucing, tiga lip tint, dan gantungan kunci berbentuk gorengan memanggil-manggil namamu.
en: Twin-date sale day! The shopping app is giving seventy percent off. A cat pencil case, three lip tints and a keyring shaped like a fritter are calling your name.
ko: 더블데이 세일! 쇼핑 앱이 70퍼센트 할인을 한다. 고양이 필통, 틴트 세 개, 튀김 모양 키링이 네 이름을 부르고 있다.
> mon-5 mod+3
  id: Checkout semuanya
  en: Check out everything
  ko: 전부 결제한다
> aka+1 mod-2
  id: Tutup aplikasinya, buka buku
  en: Close the app, open a book
  ko: 앱을 닫고 책을 편다

---

[22.0]
next: 22.1|22.2
interest: 1|0
character: Sohib
name: Sohib | Sohib | 소희
bg: Classroom
bgm: 7
id: Sis, hari ini tanggal berapa, ya? Nggak, nggak ada apa-apa. Cuma nanya. Tanggal. Hari ini. Nggak ada hubungannya sama apa pun.
en: Sis, what's the date today? No, no reason. Just asking. The date. Today. Nothing to do with anything.
ko: 야, 오늘 며칠이지? 아니, 별거 아니고. 그냥 물어보는 거야. 날짜. 오늘. 아무 상관 없어.
> mon-3 soc+2 mod+2
  id: Keluarkan kue kecil dari tas: "Selamat ulang tahun, Sohib!"
  en: Pull a little cake out of your bag: "Happy birthday, Sohib!"
  ko: 가방에서 작은 케이크를 꺼낸다: "생일 축하해, 소희야!"
> aka+1 mod-1
  id: "Tanggal empat belas. Kenapa?"
  en: "The fourteenth. Why?"
  ko: "14일. 왜?"

[22.1]
next: 23.0
character: Sohib
name: Sohib | Sohib | 소희
bg: Classroom
bgm: 8
id: Sohib menatap kue itu lama sekali. "Lo inget? Abang gue aja lupa." Lalu kuenya habis dalam dua gigitan, karena terharu juga butuh tenaga.
en: Sohib stares at the cake for a long time. "You remembered? Even my brother forgot." Then it's gone in two bites, because being moved takes energy too.
ko: 소희가 케이크를 한참 바라본다. "기억했어? 우리 오빠도 까먹었는데." 그러고는 두 입 만에 먹어 치운다. 감동하는 데도 힘이 필요하니까.
> mod+1

[22.2]
next: 23.0
bg: Classroom
bgm: 10
id: Sore harinya, grup kelas penuh ucapan "HBD Sohib!". Kamu menatap layar. Tanggal empat belas. Oh. Oh, tidak.
en: That afternoon the class chat fills up with "HBD Sohib!". You stare at the screen. The fourteenth. Oh. Oh no.
ko: 그날 오후, 반 단톡방이 '소희 생일 축하해!'로 도배된다. 너는 화면을 바라본다. 14일. 아. 아, 안 돼.
> mod-2 soc-2

[23.0]
next: 24.0
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 9
id: Ujian semester tinggal tiga hari. Ibu tidak akan bilang "belajarlah", kalian sudah tahu. Ibu cuma bilang: soal nomor tujuh akan menyenangkan. Untuk Ibu.
en: The semester exam is three days away. I won't say "study", you already know. I'll only say: question seven will be fun. For me.
ko: 학기말 시험이 사흘 남았다. '공부해라'라고는 안 하겠다. 이미 알 테니까. 이것만 말하지. 7번 문제는 재밌을 거다. 선생님한테는.
> mod+2 aka-3
  id: Sudahlah, nomor tujuh pasrah saja
  en: Give up on question seven already
  ko: 7번은 그냥 포기한다
> aka+3 mod-4 kes-2
  id: Buat rangkuman semua bab
  en: Summarise every chapter
  ko: 모든 단원을 요약한다

[24.0]
next: 25.0
character: Sohib
name: Sohib | Sohib | 소희
bg: Chat_-_Chatroom
bgm: 6
id: Malam terakhir sebelum ujian. Sohib video call: "Tanya gue soal biologi, nanti gue tanya lo soal... jajanan. Adil, kan?"
en: The last night before the exam. Sohib video-calls: "Quiz me on biology, and I'll quiz you on... snacks. Fair, right?"
ko: 시험 전날 밤. 소희가 영상 통화를 건다. "나한테 생물 문제 내 줘. 그럼 난 너한테... 간식 문제 낼게. 공평하지?"
> kes+3 mod+1 aka-1
  id: "Tidur, Sohib. Kita sudah siap."
  en: "Sleep, Sohib. We're ready."
  ko: "자, 소희야. 우리 준비 다 됐어."
> aka+2 soc+1 kes-2 mod-2
  id: Saling bertanya sampai jam sebelas
  en: Quiz each other until eleven
  ko: 열한 시까지 서로 문제를 낸다

[25.0]
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 6
id: Pagi ujian. Nasi goreng telur dua sudah di meja. "Untuk anak Ibu, yang semester ini sudah menemukan... apa pun itu yang kamu cari."
en: Exam morning. Fried rice with two eggs is on the table. "For my girl, who found... whatever it was she was looking for this semester."
ko: 시험 날 아침. 계란 두 개 올린 볶음밥이 식탁 위에 있다. "이번 학기에 찾던 게 뭐든... 그걸 찾은 우리 딸을 위해."
>
