# Semester 1, female route: the first sixty days at [namasekolah].
#
# For now this follows the male route day by day (same blocks, same balance, same achievement
# events 5, 13, 18 and 57), with the female best friend Sohib in Kanca's place; the full female
# route replaces it (see OUTLINE.md). Keep the block plan of COWOK_SEMESTER_1.story in mind when
# editing: every route passes every day number from 1 to 60 once.
#
# Flags: each girl's flag rises once at most this semester (to 1), Sohib's once (to 1).
[1.0]
next: 1.1
bg: Home
bgm: 6
cg: Opening
id: Hari pertama di [namasekolah]. Seragam baru, sepatu baru, dan perut mulas karena gugup. Kata orang, masa SMA itu masa paling indah. Semoga orang itu tidak bohong.
en: First day at [namasekolah]. New uniform, new shoes, and a stomach doing somersaults. People say high school is the best time of your life. Hopefully people aren't lying.
ko: [namasekolah]에서의 첫날. 새 교복, 새 신발, 그리고 긴장으로 울렁거리는 속. 고등학교 시절이 인생에서 제일 빛나는 때라던데, 그 말이 거짓말이 아니길.
>

[1.1]
next: 1.2
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 6
id: [namaplayer], bangun! Ibu sudah masak nasi goreng spesial hari pertama. Pakai telur dua, lho!
en: [namaplayer], wake up! I made special first-day fried rice. With TWO eggs!
ko: [namaplayer], 일어나! 엄마가 첫날 기념 특별 볶음밥 했어. 계란이 무려 두 개야!
> kes+3 mod+1 aka-1
  id: Sarapan sampai habis
  en: Eat every last grain
  ko: 한 톨도 남기지 않고 먹는다
> kes-2 aka+1
  id: Bungkus saja, nanti telat!
  en: Wrap it up, I'll be late!
  ko: 싸 갈게요, 늦겠어요!

[1.2]
next: 1.3
character: Sohib
name: Sohib | Sohib | 소희
bg: School_Gate
bgm: 7
id: Woi! Anak baru juga, ya? Gue Sohib. Dari tadi gue muter-muter nyari papan pengumuman kelas... ternyata dari tadi ada di depan muka gue.
en: Hey! New here too? I'm Sohib. I've been walking in circles looking for the class list... turns out it was right in front of my face the whole time.
ko: 야! 너도 신입생이지? 난 정소희. 반 배정표 찾느라 한참 돌아다녔는데... 알고 보니 내 코앞에 있더라.
> soc+2 mod+1
  id: Tertawa: "Aku juga belum nemu."
  en: Laugh: "I haven't found it either."
  ko: 웃는다: "나도 아직 못 찾았어."
> soc+1 aka+1
  id: Tunjuk papan di belakangnya
  en: Point at the board behind her
  ko: 소희 뒤에 있는 게시판을 가리킨다

[1.3]
next: 1.4
character: Kepsek
name: Bu Kepala Sekolah | Principal | 교장 선생님
face: Happy
bg: Schoolyard
bgm: 6
id: Selamat datang di [namasekolah], anak-anakku! Di sini ada lima hal yang harus kalian jaga: Kesehatan, Perasaan, Akademis, Sosial, dan Keuangan. Jangan biarkan satu pun jatuh sampai 0, dan jangan pula berlebihan sampai lewat 100!
en: Welcome to [namasekolah], my dear students! Here you must look after five things: Health, Mood, Academics, Social life and Money. Never let one of them drop to 0, and never overdo one past 100 either!
ko: [namasekolah]에 온 것을 환영합니다, 여러분! 이곳에서는 다섯 가지를 잘 지켜야 해요. 건강, 기분, 학업, 사교, 그리고 돈. 어느 하나도 0까지 떨어지면 안 되고, 100을 넘을 만큼 지나쳐서도 안 됩니다!
>

[1.4]
next: 1.5
character: Kepsek
name: Bu Kepala Sekolah | Principal | 교장 선생님
face: Normal
bg: Schoolyard
bgm: 6
id: Ingat: tiap semester ditutup ujian, dan Akademis harus minimal 75! Kalian diingatkan seminggu sebelumnya. Belajarlah, tapi tetap tidur, makan, berteman, menabung.
en: Remember: every semester ends with an exam, and your Academics must be at least 75! The school reminds you a week before. So study, but still sleep, eat, make friends and save.
ko: 기억하세요. 매 학기 말에는 시험이 있고, 학업 점수는 최소 75점이어야 해요! 일주일 전에 학교에서 알려 줄 거예요. 공부하되, 잠도 자고, 밥도 먹고, 친구도 사귀고, 저축도 하세요.
> aka+1 mod-1
  id: "Siap, Bu!"
  en: "Yes, ma'am!"
  ko: "네, 알겠습니다!"
> mod+1 soc+1 aka-1
  id: Bisik ke Sohib: "Pidatonya panjang banget..."
  en: Whisper to Sohib: "This speech is sooo long..."
  ko: 소희에게 속삭인다: "연설 진짜 길다..."

[1.5]
next: 2.0
character: Sohib
name: Sohib | Sohib | 소희
bg: Schoolyard
bgm: 7
id: Lima hal? Gue cuma bisa jaga satu: nafsu makan. Eh, kita sekelas, ya! Kelas X-3. Bareng terus kita, sis.
en: Five things? I can only look after one: my appetite. Hey, we're in the same class! X-3. Looks like you're stuck with me, sis.
ko: 다섯 가지? 난 하나밖에 못 지켜. 식욕. 어, 우리 같은 반이네! 1학년 3반. 앞으로 잘 부탁한다, 친구.
> soc+1 mod+1
  id: "Siap, sis!"
  en: "Deal, sis!"
  ko: "좋아, 친구!"
> aka+1 soc-1
  id: "Asal kamu nggak nyontek PR-ku."
  en: "As long as you don't copy my homework."
  ko: "내 숙제만 베끼지 마."

[2.0]
next: 3.0
character: Rika
face: Happy
bg: Schoolyard
bgm: 11
id: Hei, kamu! Kita satu tim di lomba estafet MOS, kan? Aku Rika. Kita harus menang. Hadiahnya kupon bakso, dan aku serius soal bakso.
en: Hey, you! We're on the same team for the orientation relay, right? I'm Rika. We have to win. The prize is meatball soup vouchers, and I am dead serious about meatball soup.
ko: 야, 너! 신입생 계주에서 우리 같은 팀이지? 난 박윤숙. 무조건 이겨야 해. 상품이 박소 국수 쿠폰이거든. 나 박소에는 진심이야.
> kes-2 mod+2 soc+2
  id: Lari sekuat tenaga
  en: Run like the wind
  ko: 전력 질주한다
> kes+1 soc-1
  id: Jadi penyemangat di pinggir lapangan
  en: Cheer from the sidelines
  ko: 옆에서 열심히 응원한다

[3.0]
next: 4.0
character: Mita
face: Normal
bg: Classroom
bgm: 6
id: Saya Mita, calon ketua kelas. Program saya: piket adil, catatan bersama, dan tak ada lagi PR "lupa dikumpulkan". (Sohib, calon satunya, menjanjikan gorengan gratis tiap Jumat.)
en: I'm Mita, running for class president. My plan: a fair cleaning rota, shared notes, no more "forgotten" homework. (Sohib, the other candidate, promises free fritters every Friday.)
ko: 반장 후보 심채빈입니다. 제 공약은 공정한 청소 당번표, 수업 노트 공유, 그리고 "깜빡하고 안 낸" 숙제 없애기입니다. (다른 후보인 소희는 매주 금요일 공짜 튀김을 약속했다.)
> aka+2 mod-2
  id: Pilih Mita
  en: Vote for Mita
  ko: 채빈이에게 투표한다
> mod+2 soc+1 aka-2
  id: Pilih Sohib, demi gorengan
  en: Vote for Sohib, for the fritters
  ko: 튀김을 위해 소희에게 투표한다

[4.0]
next: 4.1
character: Agnes
face: Happy
bg: Canteen
bgm: 6
id: Kue kering, kue kering! Buatan sendiri, lima ribu dapat tiga! ...Oh, hai. Aku Agnes, kita sekelas. Aku lagi nabung buat... ya, buat banyak hal.
en: Cookies, cookies! Homemade, three for five thousand! ...Oh, hi. I'm Agnes, we're in the same class. I'm saving up for... well, for a lot of things.
ko: 쿠키 있어요, 쿠키! 직접 구웠어요, 세 개에 오천 루피아! ...아, 안녕. 난 박순덕, 우리 같은 반이야. 뭘 좀... 여러 가지로 모으는 중이야.
> mon-3 kes+1 mod+2
  id: Beli satu paket
  en: Buy a pack
  ko: 한 봉지 산다
> soc+2 kes-1
  id: Bantu promosikan ke anak lain
  en: Help her sell to the others
  ko: 다른 애들에게 홍보를 도와준다

[4.1]
next: 5.0
character: Lena
face: Surprised
bg: Computer_Lab
bgm: 7
id: Ssst! Jangan bilang guru. Ini game buatanku sendiri, judulnya "Kucing Ninja". Mau coba level satu? Sejauh ini belum ada yang menang. Termasuk aku.
en: Shh! Don't tell the teachers. It's a game I made myself, it's called "Ninja Cat". Want to try level one? Nobody has beaten it so far. Including me.
ko: 쉿! 선생님한테 말하지 마. 내가 직접 만든 게임이야. 제목은 "닌자 고양이". 1레벨 해 볼래? 지금까지 깬 사람이 없어. 나 포함해서.
> mod+3 aka-1
  id: Coba main
  en: Give it a try
  ko: 해 본다
> aka+2 mod-2
  id: Tanya cara membuatnya
  en: Ask how she made it
  ko: 어떻게 만들었는지 물어본다

[5.0]
bg: Schoolyard
bgm: 6
cg: MOS
id: Upacara penutupan MOS. Topi kerucut dilepas, kupon bakso dibagikan (tim Rika menang tipis), dan kamu resmi menjadi siswa [namasekolah].
en: The orientation closing ceremony. Paper hats come off, meatball vouchers are handed out (Rika's team won by a hair), and you are officially a student of [namasekolah].
ko: 신입생 오리엔테이션 폐회식. 고깔모자를 벗고, 박소 쿠폰이 나눠진다(윤숙이네 팀이 간발의 차로 이겼다). 이제 너는 정식으로 [namasekolah]의 학생이다.
> mod+2 soc+2

---

[6.0]
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 6
id: PR matematika halaman 40 sampai 45, dikumpulkan besok pagi. Dan jangan ada yang bilang "dimakan kucing", kucing Ibu saja tidak mau makan matematika.
en: Maths homework, pages 40 to 45, due tomorrow morning. And nobody say "the cat ate it": even my cat won't eat maths.
ko: 수학 숙제, 40쪽부터 45쪽까지 내일 아침에 제출. 그리고 "고양이가 먹었어요"라는 말은 금지야. 우리 집 고양이도 수학은 안 먹거든.
> aka+3 kes-2 mod-3 soc-1
  id: Kerjakan malam ini sampai beres
  en: Finish it all tonight
  ko: 오늘 밤에 다 끝낸다
> aka-2 mod+2
  id: Kerjakan besok pagi saja di kelas
  en: Do it tomorrow morning in class
  ko: 내일 아침 교실에서 한다

[7.0]
character: Sohib
name: Sohib | Sohib | 소희
bg: Schoolyard
bgm: 11
id: Sis! Anak kelas sebelah nantangin kita futsal pulang sekolah. Kita kurang satu orang. Lo jaga gawang aja, gampang kok: berdiri doang di tengah, rentangin tangan, jadi tembok.
en: Sis! The class next door challenged us to futsal after school. We're one short. You can be goalie, just stand there and be wide.
ko: 야! 옆 반이 방과 후에 풋살 붙재. 한 명이 모자라. 넌 골키퍼 해. 그냥 서서 최대한 넓어지기만 하면 돼.
> kes+1 soc+2 mod+1 aka-2 mon-2
  id: Ikut main
  en: Join the match
  ko: 같이 뛴다
> aka+2 soc-3 mod-1
  id: Pulang dan belajar
  en: Go home and study
  ko: 집에 가서 공부한다

[8.0]
character: Ibu
name: Ibu | Mom | 엄마
face: Normal
bg: Home
bgm: 6
id: Ini uang jajan minggu ini. Jangan habis buat cilok semua, ya. Sisakan buat fotokopi dan ongkos.
en: Here's your pocket money for the week. Don't spend it all on snacks. Keep some for photocopies and the bus.
ko: 이번 주 용돈이야. 전부 찔록(쫀득한 전분 경단) 사 먹는 데 쓰지 말고, 복사비랑 차비는 남겨 둬.
> mon+4 mod-1
  id: Tabung sebagian
  en: Save part of it
  ko: 일부는 저금한다
> mon+1 mod+2 kes-1
  id: Langsung beli pulsa dan cilok
  en: Spend it on phone credit and snacks
  ko: 바로 휴대폰 요금이랑 찔록에 쓴다

[9.0]
bg: Bedroom
bgm: 6
id: Jam sebelas malam. Ponsel di tangan, video kucing tidak ada habisnya. Besok masuk jam tujuh.
en: Eleven at night. Phone in hand, an endless stream of cat videos. School starts at seven tomorrow.
ko: 밤 열한 시. 손에는 휴대폰, 고양이 영상은 끝이 없다. 내일 등교는 일곱 시.
> kes+2 mod-1 soc-1
  id: Tidur sekarang
  en: Sleep now
  ko: 지금 잔다
> mod+2 kes-3 mon-1
  id: Satu video lagi... (sampai jam dua)
  en: Just one more video... (until 2 a.m.)
  ko: 딱 하나만 더... (새벽 두 시까지)

[10.0]
bg: Library
bgm: 6
id: Tugas kelompok sejarah. Kelompokmu ada tiga orang: kamu, dan dua orang yang sedang tidur di atas buku.
en: A group project for history. Your group has three people: you, and two people asleep on their books.
ko: 역사 조별 과제. 너희 조는 세 명이다. 너, 그리고 책 위에서 자고 있는 두 명.
> aka+3 kes-2 mod-3 soc-1
  id: Kerjakan bagian semua orang
  en: Do everyone's part
  ko: 모두의 몫을 혼자 한다
> soc+2 aka+1 mod-1
  id: Bangunkan mereka dan bagi tugas
  en: Wake them up and share the work
  ko: 깨워서 일을 나눈다

[11.0]
bg: Street
bgm: 10
id: Hujan deras sepulang sekolah. Payungmu tertinggal di rumah, tepat di samping sepatu cadanganmu.
en: Pouring rain after school. Your umbrella is at home, right next to your spare shoes.
ko: 하굣길에 장대비가 쏟아진다. 우산은 집에 두고 왔다. 여벌 신발 바로 옆에.
> kes-2 mod+2
  id: Terobos hujan sambil bernyanyi
  en: Run through the rain singing
  ko: 노래를 부르며 빗속을 달린다
> aka+2 mod-2 soc-1
  id: Tunggu reda sambil membaca di perpustakaan
  en: Wait it out reading in the library
  ko: 도서관에서 책을 읽으며 비가 그치길 기다린다

---

[12.0]
next: 13.0
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 9
id: Simpan buku kalian. Kuis dadakan! Tenang, cuma sepuluh soal. Sepuluh soal yang sangat, sangat menentukan.
en: Put your books away. Pop quiz! Relax, it's only ten questions. Ten very, very important questions.
ko: 책 넣어라. 깜짝 퀴즈다! 걱정 마, 겨우 열 문제야. 아주, 아주 중요한 열 문제.
> aka+2 mod-3
  id: Jawab dengan tenang
  en: Answer calmly
  ko: 침착하게 푼다
> aka-2 mod+1
  id: Isi asal sambil berdoa
  en: Guess everything and pray
  ko: 아무렇게나 찍고 기도한다

[13.0]
next: 13.2|13.1
character: Sohib
name: Sohib | Sohib | 소희
bg: Canteen
bgm: 7
id: Sis... dompet gue ketinggalan di rumah. Perut gue udah keroncongan, bunyinya kayak motor mogok. Lo bawa bekal, kan? Kayaknya enak, tuh. Banyak lagi.
en: Sis... I left my wallet at home. My stomach sounds like a broken motorbike. You brought lunch, right? Looks tasty. Looks like a lot.
ko: 야... 지갑을 집에 두고 왔어. 배에서 고장 난 오토바이 소리가 나. 너 도시락 싸 왔지? 맛있어 보인다. 양도 많아 보이고.
> aka+2 soc-2 mod-1
  id: "Maaf, aku mau ke perpustakaan."
  en: "Sorry, I'm off to the library."
  ko: "미안, 나 도서관 가야 해."
> mon-2 soc+2 mod+1
  id: Bagi bekal sama Sohib
  en: Share your lunch with Sohib
  ko: 소희와 도시락을 나눠 먹는다

[13.1]
next: 14.0
flag: Sohib_1
character: Sohib
name: Sohib | Sohib | 소희
bg: Canteen
bgm: 7
id: Sohib menghabiskan separuh nasimu dalam tiga suapan. "Lo konco sejati, [namaplayer]. Nggak bakal gue lupain. Sampai besok, minimal."
en: Sohib finishes half your rice in three bites. "You're a true pal, [namaplayer]. I'll never forget this. Until tomorrow, at least."
ko: 소희는 네 밥 절반을 세 숟가락 만에 해치웠다. "넌 진짜 의리 있는 애야, [namaplayer]. 평생 안 잊을게. 최소한 내일까지는."
> mod+1

[13.2]
next: 14.0
bg: Library
bgm: 6
id: Di perpustakaan kamu dapat kursi dekat jendela. Sunyi, damai, dan dari kejauhan terdengar perut Sohib.
en: In the library you get a seat by the window. Quiet, peaceful, and somewhere in the distance, Sohib's stomach.
ko: 도서관 창가 자리를 차지했다. 조용하고 평화롭다. 멀리서 소희의 배꼽시계 소리만 빼면.
> aka+1 mod-1

[14.0]
next: 14.1|14.2
interest: 1|0
character: Mita
face: Normal
bg: Classroom
bgm: 6
id: [namaplayer], kamu sibuk? Aku harus menyelesaikan poster jadwal piket dan mading kelas sebelum besok. Yang lain sudah pulang semua.
en: [namaplayer], are you busy? I have to finish the cleaning-rota poster and the class noticeboard before tomorrow. Everyone else has gone home.
ko: [namaplayer], 바빠? 내일까지 청소 당번표 포스터랑 학급 게시판을 끝내야 하는데, 다른 애들은 다 집에 갔어.
> kes-2 soc+1 aka-1
  id: "Aku bantu."
  en: "I'll help."
  ko: "내가 도와줄게."
> aka+1 soc-1
  id: "Maaf, aku ada urusan."
  en: "Sorry, I've got things to do."
  ko: "미안, 나 볼일이 있어."

[14.1]
flag: Mita_1
character: Mita
bg: Classroom
bgm: 8
cg: Mita_1
id: Dua jam kemudian, mading kelas X-3 jadi yang paling rapi se-sekolah. Mita tersenyum lebar untuk pertama kalinya. "Terima kasih. Ternyata kamu bisa diandalkan."
en: Two hours later, X-3's noticeboard is the neatest in the school. Mita smiles properly for the first time. "Thank you. Turns out you're someone I can count on."
ko: 두 시간 뒤, 1학년 3반 게시판은 학교에서 제일 깔끔해졌다. 채빈이가 처음으로 활짝 웃는다. "고마워. 너 생각보다 믿음직하구나."
> mod+2 soc+1

[14.2]
bg: Classroom
bgm: 10
id: Kamu pulang lebih cepat. Dari jendela kelas terlihat Mita masih menggunting kertas warna, sendirian.
en: You go home early. Through the classroom window you can see Mita still cutting coloured paper, all alone.
ko: 일찍 집에 간다. 교실 창문 너머로 채빈이가 혼자 색종이를 오리고 있는 게 보인다.
> mod-2

---

[15.0]
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 6
id: Besok ulangan harian biologi, bab sel. Ingat, mitokondria adalah pembangkit tenaga sel. Itu saja sudah dapat nilai satu.
en: Tomorrow: biology test, the chapter on cells. Remember, the mitochondria is the powerhouse of the cell. That alone is worth one point.
ko: 내일 생물 쪽지 시험, 세포 단원이다. 미토콘드리아는 세포의 발전소라는 것만 기억해도 1점은 받는다.
> aka+3 mod-3 kes-2 soc-1
  id: Belajar malam ini
  en: Study tonight
  ko: 오늘 밤 공부한다
> aka-2 mod+1
  id: Biologi itu soal insting
  en: Biology is all instinct
  ko: 생물은 감이지
[16.0]
bg: Street
bgm: 7
id: Akhir pekan. Teman-teman sekelas mengajak nonton film superhero di bioskop. Katanya ada adegan setelah kredit. Katanya juga ada adegan setelah adegan setelah kredit.
en: The weekend. Classmates invite you to a superhero film at the cinema. Apparently there's a scene after the credits. And a scene after the scene after the credits.
ko: 주말이다. 반 친구들이 영화관에 히어로 영화를 보러 가자고 한다. 쿠키 영상이 있다더라. 쿠키 영상 뒤에 또 쿠키 영상도 있다더라.
> mon-4 mod+2 soc+2
  id: Ikut nonton
  en: Go with them
  ko: 같이 보러 간다
> mon+1 soc-3 kes+1
  id: Di rumah saja
  en: Stay home
  ko: 집에 있는다

[17.0]
character: Sohib
name: Sohib | Sohib | 소희
bg: Chat_-_Chatroom
bgm: 7
id: Sohib: "Gue nemu warung mie ayam baru. Porsi kuli, harga pelajar. Gas sekarang?"
en: Sohib: "Found a new chicken noodle stall. Builder-sized bowls, student prices. Go now?"
ko: 소희: "새로 생긴 닭국수 집 찾았다. 양은 노동자급, 가격은 학생급. 지금 콜?"
> mon-3 kes+1 mod+2 soc+1
  id: "Gas!"
  en: "Let's go!"
  ko: "콜!"
> mon+1 mod-1 soc-1
  id: "Lagi hemat, sis."
  en: "Saving money, sis."
  ko: "나 요즘 아끼는 중이야."

---

[18.0]
next: 18.1|18.2
interest: 1|0
character: Lena
face: Happy
bg: Computer_Lab
bgm: 7
id: [namaplayer]! Aku butuh NPC untuk gameku: penjual cilok yang bijak dan misterius. Wajahmu... cocok sekali. Boleh kupakai?
en: [namaplayer]! I need an NPC for my game: a wise and mysterious street-snack seller. Your face is... perfect. Can I use it?
ko: [namaplayer]! 내 게임에 NPC가 필요해. 현명하고 신비로운 찔록 장수. 네 얼굴이... 딱이야. 써도 돼?
> mod+2 soc+1 aka-1
  id: "Boleh! Jadikan aku legenda."
  en: "Sure! Make me a legend."
  ko: "좋아! 나를 전설로 만들어 줘."
> mod-1 aka+1 soc-1
  id: "Jangan, aku malu."
  en: "No way, that's embarrassing."
  ko: "싫어, 부끄러워."

[18.1]
next: 19.0
flag: Lena_1
character: Lena
bg: Computer_Lab
bgm: 8
cg: Lena_1
id: Seminggu kemudian, di layar Lena muncul penjual cilok berpiksel dengan wajahmu. Dialognya: "Cilok adalah jalan ninja." Lena tertawa sampai kursinya berputar dua kali.
en: A week later, a pixelated snack seller with your face appears on Lena's screen. Her line: "The way of the snack is the way of the ninja." Lena laughs so hard her chair spins twice.
ko: 일주일 뒤, 수정이의 화면에 네 얼굴을 한 픽셀 찔록 장수가 나타났다. 대사는 "찔록이 곧 닌자의 길이니라." 수정이는 의자가 두 바퀴 돌 만큼 웃었다.
> mod+2

[18.2]
next: 19.0
character: Lena
face: Sad
bg: Computer_Lab
bgm: 6
id: Yah... ya sudah. Aku pakai wajah kucing tetangga saja. Dia juga misterius, sih.
en: Aw... fine. I'll use the neighbour's cat instead. He's pretty mysterious too.
ko: 아... 알았어. 그냥 옆집 고양이 얼굴 쓸게. 걔도 꽤 신비롭거든.
> mod-1

[19.0]
next: 20.0
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 6
id: Hari Minggu! Ibu mau ke pasar. Kalau kamu bantu bersih-bersih rumah, nanti Ibu tambahi uang jajan. Kalau tidak, ya... Ibu tetap sayang kamu, tapi uang jajannya tidak.
en: It's Sunday! I'm off to the market. If you help clean the house, I'll add to your pocket money. If not... I still love you, but the pocket money won't.
ko: 일요일이다! 엄마 시장 간다. 집 청소 도와주면 용돈 더 줄게. 안 도와주면... 엄마는 여전히 널 사랑하지만, 용돈은 아니야.
> mon+3 kes-2 mod-1
  id: Bantu Ibu bersih-bersih
  en: Help Mom clean
  ko: 엄마를 도와 청소한다
> soc+2 mod+1 mon-2
  id: Main ke rumah teman
  en: Go round to a friend's
  ko: 친구 집에 놀러 간다

[20.0]
next: 20.1|20.2
interest: 1|0
character: Rika
face: Happy
bg: Basketball_Court
bgm: 11
id: Hei, [namaplayer]! Tim basket kurang satu orang buat latihan tanding. Mau ikut? Jangan takut, bolanya nggak gigit. Aku yang gigit kalau kamu malas.
en: Hey, [namaplayer]! The basketball team is one short for a practice match. Want in? Don't worry, the ball doesn't bite. I do, if you slack off.
ko: 야, [namaplayer]! 농구부 연습 경기에 한 명이 모자라. 같이 할래? 걱정 마, 공은 안 물어. 네가 게으름 피우면 내가 물지.
> kes+2 mod+1 aka-2
  id: "Ayo!"
  en: "Let's go!"
  ko: "하자!"
> mod+1 soc-1
  id: "Aku nonton saja."
  en: "I'll just watch."
  ko: "난 구경만 할게."

[20.1]
flag: Rika_1
character: Rika
bg: Basketball_Court
bgm: 8
cg: Rika_1
id: Kamu jatuh dua kali dan memasukkan satu bola, ke ring tim sendiri. Rika tertawa sampai jongkok, lalu mengulurkan tangan. "Lumayan buat pemula. Besok latihan lagi, ya!"
en: You fall twice and score one basket, in your own team's hoop. Rika laughs until she's crouching, then holds out her hand. "Not bad for a beginner. Practice again tomorrow, okay?"
ko: 두 번 넘어지고 한 골을 넣었다. 우리 팀 골대에. 윤숙이는 주저앉을 만큼 웃더니 손을 내밀었다. "초보치고 나쁘지 않아. 내일 또 연습하자!"
> kes-2 mod+2 soc+2

[20.2]
bg: Basketball_Court
bgm: 11
id: Dari bangku penonton kamu melihat Rika mencetak tiga angka dari garis tengah. Ia melambai ke arahmu, lalu menabrak tiang. Ia tetap melambai.
en: From the stands you watch Rika sink a three from half court. She waves at you, then walks into a post. She keeps waving.
ko: 관중석에서 윤숙이가 하프라인에서 3점 슛을 넣는 걸 본다. 윤숙이가 너에게 손을 흔들다가 기둥에 부딪힌다. 그래도 계속 손을 흔든다.
> mod+1

---

[21.0]
multibranch
require:
bg: Classroom
bgm: 6
id: Pagi ini giliranmu piket kelas. Sapu ada, pel ada, semangat... belum ada.
en: It's your turn on the cleaning rota this morning. Broom: check. Mop: check. Motivation: pending.
ko: 오늘 아침은 네가 청소 당번이다. 빗자루 있음, 대걸레 있음, 의욕... 없음.
> soc+1 kes-2
  id: Piket dengan serius
  en: Clean properly
  ko: 제대로 청소한다
> soc-2 mod+1 mon-2
  id: Kabur ke kantin
  en: Sneak off to the canteen
  ko: 매점으로 도망간다

[21.0]
multibranch
require: Mita_1_1
character: Mita
face: Happy
bg: Classroom
bgm: 8
id: Kamu piket hari ini, kan? Ayo, aku bantu biar cepat selesai. Anggap saja balasan untuk mading waktu itu.
en: You're on cleaning duty today, right? Come on, I'll help so we finish quickly. Call it payback for the noticeboard.
ko: 오늘 너 청소 당번이지? 빨리 끝나게 내가 도와줄게. 저번 게시판 일 갚는 거라고 생각해.
> soc+2 kes-2
  id: Bersih-bersih bareng Mita
  en: Clean up with Mita
  ko: 채빈이와 함께 청소한다
> soc-2 mod+1 mon-2
  id: Kabur ke kantin
  en: Sneak off to the canteen
  ko: 매점으로 도망간다

[22.0]
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 9
id: Besok presentasi kelompok bahasa Indonesia. Lima menit per orang. Yang cuma bilang "sekian dan terima kasih" akan presentasi ulang.
en: Tomorrow: group presentations for Indonesian class. Five minutes each. Anyone who only says "that is all, thank you" presents again.
ko: 내일은 국어 조별 발표다. 한 사람당 5분. "이상입니다, 감사합니다"만 말하는 사람은 다시 발표한다.
> aka+2 mod-2 kes-2 soc-1
  id: Latihan di depan cermin
  en: Rehearse in front of the mirror
  ko: 거울 앞에서 연습한다
> aka-2 mod+1 soc+1
  id: Improvisasi saja
  en: Improvise
  ko: 즉흥으로 간다

[23.0]
character: Agnes
face: Surprised
bg: Cafe
bgm: 6
id: Sepulang sekolah kamu lewat Kafe Senja. Di balik meja kasir, memakai celemek: Agnes. "Eh, [namaplayer]! Jangan bilang siapa-siapa aku kerja di sini, ya."
en: On the way home you pass Cafe Senja. Behind the counter, in an apron: Agnes. "Oh, [namaplayer]! Please don't tell anyone I work here."
ko: 하굣길에 카페 슨자 앞을 지나는데, 계산대 뒤에 앞치마를 두른 순덕이가 있다. "어, [namaplayer]! 나 여기서 일하는 거 아무한테도 말하지 마."
> mon-2 mod+1
  id: Pesan es teh dan tersenyum
  en: Order an iced tea and smile
  ko: 아이스티를 주문하고 웃는다
> soc+1 mod-1
  id: Janji tutup mulut
  en: Promise to keep quiet
  ko: 비밀을 지키겠다고 약속한다

[24.0]
bg: Bedroom
bgm: 7
id: Game online favoritmu baru saja merilis musim baru. Ada kostum kucing. Kostum kucing!
en: Your favourite online game just launched a new season. There's a cat costume. A CAT costume!
ko: 제일 좋아하는 온라인 게임에 새 시즌이 열렸다. 고양이 코스튬이 나왔다. 고양이 코스튬이라고!
> mod+3 kes-3 aka-1 mon-2
  id: Main sampai subuh
  en: Play until dawn
  ko: 새벽까지 한다
> mod+1 kes-1 soc-1
  id: Main satu jam saja
  en: Play for one hour only
  ko: 딱 한 시간만 한다

[25.0]
multibranch
require:
character: Sohib
name: Sohib | Sohib | 소희
bg: Park
bgm: 7
id: Sis, nongkrong di taman, yuk. Ada abang-abang jual es kelapa. Gue udah ngecek: kelapanya asli.
en: Sis, let's hang out at the park. There's a guy selling coconut ice. I checked: the coconuts are real.
ko: 야, 공원 가서 놀자. 코코넛 빙수 파는 아저씨 있어. 내가 확인했는데, 코코넛 진짜야.
> soc+2 mod+1 mon-2
  id: Ikut nongkrong
  en: Hang out
  ko: 같이 논다
> kes+2 soc-3
  id: Pulang dan istirahat
  en: Go home and rest
  ko: 집에 가서 쉰다

[25.0]
multibranch
require: Sohib_1_1
character: Sohib
name: Sohib | Sohib | 소희
bg: Park
bgm: 7
id: Konco! Ke taman, yuk. Gue traktir es kelapa, buat bayar utang bekal waktu itu. Gue ini orang yang tahu balas budi. Kadang-kadang.
en: Pal! Park? Coconut ice is on me, to pay back that lunch. I'm a woman who repays her debts. Sometimes.
ko: 친구! 공원 가자. 코코넛 빙수는 내가 쏜다. 저번 도시락 빚 갚는 거야. 난 은혜는 갚는 여자거든. 가끔.
> soc+2 mod+2
  id: Ikut, ditraktir
  en: Go, she's paying
  ko: 얻어먹으러 간다
> kes+2 soc-2
  id: Lain kali saja
  en: Maybe next time
  ko: 다음에 하자

[26.0]
bg: Bedroom
bgm: 10
id: Kamu bangun dengan kepala berat dan hidung tersumbat. Sepertinya musim flu sudah datang, dan kamu pelanggan pertamanya.
en: You wake up with a heavy head and a blocked nose. Flu season has arrived, and you're its first customer.
ko: 머리가 무겁고 코가 꽉 막힌 채 눈을 떴다. 독감 철이 왔고, 네가 첫 손님인 것 같다.
> kes+3 aka-2 soc-1 mon-2
  id: Istirahat di rumah
  en: Stay home and rest
  ko: 집에서 쉰다
> aka+1 kes-4
  id: Tetap berangkat sekolah
  en: Go to school anyway
  ko: 그래도 학교에 간다

---

[27.0]
next: 27.1|27.2
interest: 1|0
character: Agnes
face: Sad
bg: Cafe
bgm: 6
id: Kafe sedang penuh dan satu pelayan sakit. Agnes berbisik, "Kamu bisa bantu cuci gelas sebentar? Nanti kutraktir kue. Dan bosku kasih uang tip."
en: The cafe is packed and one waiter is off sick. Agnes whispers, "Could you help wash glasses for a bit? I'll treat you to cake. And my boss gives tips."
ko: 카페는 손님으로 꽉 찼는데 직원 한 명이 아파서 빠졌다. 순덕이가 속삭인다. "잠깐 컵 설거지 좀 도와줄 수 있어? 케이크 사 줄게. 사장님이 팁도 주셔."
> kes-2 mon+3
  id: Bantu Agnes
  en: Help Agnes
  ko: 순덕이를 돕는다
> kes+1 soc-1
  id: "Maaf, aku harus pulang."
  en: "Sorry, I have to go home."
  ko: "미안, 집에 가야 해."

[27.1]
next: 28.0
flag: Agnes_1
character: Agnes
bg: Cafe
bgm: 8
cg: Agnes_1
id: Tiga jam, dua ratus gelas, satu piring pecah ("bukan salahmu," katanya). Agnes menyodorkan kue sisa dengan senyum lelah. "Kamu orang pertama yang tahu aku nabung buat kuliah. Jangan ketawa, ya."
en: Three hours, two hundred glasses, one broken plate ("not your fault," she says). Agnes hands you a leftover cake with a tired smile. "You're the first to know I'm saving for university. Don't laugh, okay?"
ko: 세 시간, 컵 이백 개, 깨진 접시 하나("네 잘못 아니야"래). 순덕이가 지친 미소로 남은 케이크를 건넨다. "내가 대학 가려고 돈 모으는 거, 네가 처음 알게 된 거야. 웃지 마."
> mod+2 soc+1

[27.2]
next: 28.0
bg: Street
bgm: 10
id: Dari luar jendela kamu melihat Agnes berlari ke sana kemari membawa nampan. Rambutnya berantakan, senyumnya tetap untuk pelanggan.
en: Through the window you see Agnes rushing about with trays. Her hair is a mess; her smile is still for the customers.
ko: 창밖에서 쟁반을 들고 이리저리 뛰어다니는 순덕이가 보인다. 머리는 엉망이지만 손님들에게는 여전히 웃고 있다.
> mod-1

[28.0]
next: 29.0
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 9
id: Ujian tengah semester dimulai. Kerjakan dengan jujur. Yang melirik ke kiri dan ke kanan, Ibu anggap sedang senam leher.
en: The mid-term test begins. Work honestly. Anyone looking left and right, I'll assume is doing neck exercises.
ko: 중간고사 시작. 정직하게 풀어라. 왼쪽 오른쪽 두리번거리는 사람은 목 운동하는 걸로 간주한다.
> aka+3 mod-3 kes-1
  id: Kerjakan dengan teliti
  en: Work carefully
  ko: 꼼꼼하게 푼다
> aka+1 kes+1
  id: Selesaikan cepat, lalu tidur
  en: Finish fast, then nap
  ko: 빨리 끝내고 잔다

[29.0]
next: 30.0
require: Mita_1_1
fail: 29.5
character: Mita
face: Blush
bg: Library
bgm: 8
id: Ini rangkuman materi UTS yang kubuat untuk kelas. Tapi... kamu orang pertama yang kukasih. Soalnya kamu yang bantu mading waktu itu.
en: Here's the mid-term summary I made for the class. But... you're the first one I'm giving it to. Because you helped with the noticeboard.
ko: 이거 내가 반 애들 주려고 만든 중간고사 요약본이야. 근데... 너한테 제일 먼저 주는 거야. 저번에 게시판 도와줬으니까.
> aka+2 mod+1
  id: "Terima kasih, Mita!"
  en: "Thanks, Mita!"
  ko: "고마워, 채빈아!"
> aka+1 soc+2
  id: "Belajar bareng, yuk?"
  en: "Want to study together?"
  ko: "같이 공부할래?"

[29.5]
next: 30.0
bg: Library
bgm: 6
id: Di perpustakaan, Mita sibuk membagikan rangkuman ke anak-anak sekelas. Kamu kebagian fotokopi terakhir yang agak miring.
en: In the library, Mita is busy handing out her summary to the class. You get the last photocopy, slightly crooked.
ko: 도서관에서 채빈이가 반 애들에게 요약본을 나눠 주느라 바쁘다. 너는 살짝 삐뚤어진 마지막 복사본을 받았다.
> aka+1

[30.0]
character: Kepsek
name: Bu Kepala Sekolah | Principal | 교장 선생님
face: Happy
bg: Schoolyard
bgm: 6
id: Anak-anak, besok ada bakti sosial membersihkan taman kota. Yang ikut mendapat nilai sikap tambahan... dan nasi kotak!
en: Students, tomorrow we clean up the city park for community service. Volunteers earn extra conduct marks... and a boxed lunch!
ko: 여러분, 내일은 시립 공원 청소 봉사활동이 있어요. 참가하면 태도 점수 추가... 그리고 도시락도 줍니다!
> soc+2 kes-2 aka+1
  id: Ikut bakti sosial
  en: Volunteer
  ko: 봉사활동에 참가한다
> kes+2 soc-2
  id: Tidur di rumah
  en: Sleep in at home
  ko: 집에서 잔다

---

[31.0]
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 6
id: Ibu masak rendang hari ini. Baunya sampai ke rumah tetangga; tetangga sampai mengirim pesan, "Masak apa, Bu?"
en: Mom made rendang today. You can smell it next door; the neighbours even texted, "What are you cooking?"
ko: 엄마가 오늘 른당(향신료 소고기 조림)을 만드셨다. 냄새가 옆집까지 퍼져서 옆집에서 "뭐 하세요?" 하고 문자가 왔다.
> kes+2 mod+2
  id: Makan dua piring
  en: Have two plates
  ko: 두 그릇 먹는다
> mon+2 kes+1
  id: Bawa sebagian untuk bekal besok
  en: Pack some for tomorrow's lunch
  ko: 내일 도시락으로 싸 간다

[32.0]
multibranch
require:
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Schoolyard
bgm: 11
id: Pelajaran olahraga: lari keliling lapangan sepuluh kali. Yang berhenti harus mengulang dari awal. Yang pura-pura pingsan juga.
en: PE lesson: ten laps of the field. Anyone who stops starts over. So does anyone who fakes fainting.
ko: 체육 시간. 운동장 열 바퀴. 멈추는 사람은 처음부터 다시. 기절한 척하는 사람도.
> kes+3 mod-2
  id: Lari dengan serius
  en: Run properly
  ko: 제대로 뛴다
> kes-1 mod+1 aka-1
  id: Pura-pura sakit perut
  en: Fake a stomach ache
  ko: 배 아픈 척한다

[32.0]
multibranch
require: Rika_1_1
character: Rika
face: Happy
bg: Schoolyard
bgm: 11
id: [namaplayer]! Lari keliling lapangan, yuk, balapan. Yang kalah traktir es teh. Aku kasih kamu start duluan, setengah putaran.
en: [namaplayer]! Let's race the laps. Loser buys the iced tea. I'll give you a head start, half a lap.
ko: [namaplayer]! 운동장 돌기 시합하자. 지는 사람이 아이스티 사기. 너한테 반 바퀴 먼저 출발하게 해 줄게.
> kes+2 mod+2 mon-2
  id: Terima tantangan Rika
  en: Take Rika on
  ko: 윤숙이의 도전을 받아들인다
> kes+1 mod+1 soc-1
  id: "Aku jadi jurinya saja."
  en: "I'll be the referee."
  ko: "난 심판 할게."

[33.0]
multibranch
require:
bg: Computer_Lab
bgm: 6
id: Pelajaran TIK: membuat presentasi tentang "Teknologi di Sekitar Kita". Di komputer sebelah, seseorang diam-diam bermain game.
en: IT class: make a presentation on "Technology Around Us". At the next computer, someone is secretly playing a game.
ko: 정보 시간. "우리 주변의 기술"에 대한 발표 자료 만들기. 옆 컴퓨터에서 누군가 몰래 게임을 하고 있다.
> aka+2 mod-2 soc-1
  id: Kerjakan dengan serius
  en: Work on it properly
  ko: 제대로 만든다
> mod+2 aka-2
  id: Ikut main diam-diam
  en: Join the secret game
  ko: 몰래 같이 한다

[33.0]
multibranch
require: Lena_1_1
character: Lena
face: Happy
bg: Computer_Lab
bgm: 7
id: Psst! Penjual cilok-mu jadi NPC favorit pemain! Ada yang bikin fan art. Ada yang bikin teori. Mau lihat komentar mereka?
en: Psst! Your snack seller is the players' favourite NPC! Someone drew fan art. Someone wrote a theory. Want to see the comments?
ko: 쉿! 네 찔록 장수가 플레이어들이 제일 좋아하는 NPC가 됐어! 팬아트 그린 사람도 있고, 이론 세운 사람도 있어. 댓글 볼래?
> mod+3 aka-2
  id: "Mau lihat!"
  en: "Show me!"
  ko: "보여 줘!"
> aka+2 mod-1
  id: "Nanti, lagi pelajaran."
  en: "Later, we're in class."
  ko: "이따가. 지금 수업 중이야."

[34.0]
character: Sohib
name: Sohib | Sohib | 소희
bg: Corridor
bgm: 7
id: Sis, pinjam duit dua puluh ribu. Besok gue balikin. Sumpah demi mie ayam. Demi semua mie ayam di kota ini.
en: Sis, lend me twenty thousand. I'll pay you back tomorrow. I swear on chicken noodles. On every chicken noodle in this city.
ko: 야, 이만 루피아만 빌려줘. 내일 갚을게. 닭국수에 걸고 맹세해. 이 도시의 모든 닭국수에 걸고.
> mon-4 soc+2
  id: Pinjamkan
  en: Lend it
  ko: 빌려준다
> soc-2
  id: "Maaf, aku juga bokek."
  en: "Sorry, I'm broke too."
  ko: "미안, 나도 빈털터리야."

[35.0]
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 9
id: Tugas makalah sepuluh halaman, dikumpulkan dua minggu lagi. Huruf ukuran dua belas. Ibu tahu trik huruf ukuran enam belas, jadi jangan coba-coba.
en: A ten-page paper, due in two weeks. Font size twelve. I know the font-size-sixteen trick, so don't even try.
ko: 열 쪽짜리 보고서, 2주 뒤 제출. 글자 크기는 12. 16포인트 꼼수는 선생님도 아니까 시도도 하지 마.
> aka+3 mod-3 soc-1 kes-1
  id: Kerjakan mulai sekarang
  en: Start right away
  ko: 지금 바로 시작한다
> aka+1 kes-3 mod+1
  id: Sistem kebut semalam nanti
  en: Cram it all in one night later
  ko: 나중에 벼락치기한다

[36.0]
multibranch
require:
bg: Canteen
bgm: 6
id: Harga gorengan di kantin naik lima ratus rupiah. Protes para siswa menggema. Penjualnya tetap tenang dan terus menggoreng.
en: Fritters at the canteen went up by five hundred rupiah. Student outrage echoes. The seller calmly keeps frying.
ko: 매점 튀김 값이 오백 루피아 올랐다. 학생들의 항의가 울려 퍼진다. 아주머니는 태연하게 계속 튀김을 튀긴다.
> mon-3 mod+1 kes+1
  id: Tetap beli
  en: Buy some anyway
  ko: 그래도 산다
> mon+1 mod-1 kes-1 soc-1
  id: Puasa jajan
  en: Boycott snacks
  ko: 군것질을 끊는다

[36.0]
multibranch
require: Agnes_1_1
character: Agnes
face: Happy
bg: Canteen
bgm: 8
id: Aku bawa bekal kebanyakan. Nasi, tempe orek, telur balado. Mau? Anggap saja upah cuci gelas waktu itu.
en: I packed too much lunch. Rice, sweet fried tempeh, spicy eggs. Want some? Call it your pay for washing glasses.
ko: 도시락을 너무 많이 싸 왔어. 밥이랑 달달한 템페 볶음이랑 매콤한 달걀. 먹을래? 저번 설거지 품삯이라고 생각해.
> kes+2 mod+1 aka-1
  id: "Mau!"
  en: "Yes, please!"
  ko: "먹을래!"
> aka+1 mod-1
  id: "Makasih, aku bawa sendiri."
  en: "Thanks, I brought my own."
  ko: "고마워, 나도 싸 왔어."

[37.0]
bg: Street
bgm: 6
id: Tetangga menawarimu kerja sampingan: menjaga warungnya setiap hari Minggu. Upahnya lumayan, bonusnya kerupuk.
en: A neighbour offers you a side job: minding his shop on Sundays. Decent pay, crackers as a bonus.
ko: 옆집 아저씨가 일요일마다 가게를 봐 달라고 한다. 돈도 괜찮고, 보너스로 끄루뿍(새우 과자)도 준다.
> mon+5 kes-2 soc-1
  id: Terima pekerjaannya
  en: Take the job
  ko: 일을 맡는다
> kes+1 mod+1 soc-1
  id: Tolak dengan sopan
  en: Politely decline
  ko: 정중히 거절한다

[38.0]
bg: Bedroom
bgm: 8
id: Malam Minggu. Drama Korea yang semua orang bicarakan baru merilis enam belas episode sekaligus.
en: Saturday night. The drama everyone is talking about just dropped all sixteen episodes at once.
ko: 토요일 밤. 다들 이야기하는 드라마가 열여섯 편을 한꺼번에 공개했다.
> mod+3 kes-3 mon-1
  id: Maraton sampai pagi
  en: Binge until morning
  ko: 아침까지 정주행한다
> aka+2 mod-2 soc-1
  id: Baca buku pelajaran saja
  en: Read your textbooks instead
  ko: 교과서를 읽는다

---

[39.0]
next: 40.0
character: Kepsek
name: Bu Kepala Sekolah | Principal | 교장 선생님
face: Happy
bg: Schoolyard
bgm: 7
id: Pentas seni [namasekolah] tinggal sehari lagi! Setiap kelas wajib punya stan. Tahun lalu ada stan ramalan nasib; semua ramalannya "akan lulus". Ibu suka stan itu.
en: The [namasekolah] arts festival is tomorrow! Every class must have a stall. Last year there was a fortune-telling stall; every fortune said "you will graduate". I liked that stall.
ko: [namasekolah] 축제가 내일입니다! 반마다 부스를 꼭 하나씩 운영해야 해요. 작년에는 점집 부스가 있었는데 점괘가 전부 "졸업한다"였어요. 선생님은 그 부스가 좋았답니다.
> soc+2 kes-2 aka-1
  id: Daftar jadi panitia
  en: Join the organising team
  ko: 준비 위원이 된다
> mod+1 soc-1
  id: Jadi pengunjung saja
  en: Just be a visitor
  ko: 그냥 손님으로 간다

[40.0]
next: 41.0
multibranch
require:
character: Sohib
name: Sohib | Sohib | 소희
bg: Schoolyard
bgm: 7
id: Gue jualan es buah di stan kelas! Modal gue udah habis buat beli semangka. Bantuin, sis, nanti untungnya kita bagi. Kalau ada untungnya.
en: I'm selling fruit ice at our class stall! I spent all my money on watermelons. Help me out, sis, we'll split the profit. If there is any.
ko: 우리 반 부스에서 과일 빙수 판다! 수박 사느라 돈을 다 썼어. 도와줘, 남는 거 있으면 반반. 남는 게 있으면.
> soc+2 mon+2 kes-2
  id: Bantu Sohib berjualan
  en: Help Sohib sell
  ko: 소희의 장사를 돕는다
> mod+2 mon-3
  id: Keliling festival
  en: Wander the festival
  ko: 축제를 구경하며 돌아다닌다

[40.0]
next: 41.0
multibranch
require: Mita_1_1
interest: 1|0
character: Mita
face: Blush
bg: Schoolyard
bgm: 8
id: Stan kelas kita kekurangan orang, dan uang kembalian selalu salah hitung. Kamu... mau jaga kasir bareng aku? Aku percaya sama kamu.
en: Our class stall is short of people, and the change keeps coming out wrong. Would you... run the till with me? I trust you.
ko: 우리 반 부스에 사람이 모자라고 거스름돈 계산이 자꾸 틀려. 나랑... 같이 계산대 볼래? 난 너를 믿어.
> soc+2 kes-2 aka+1
  id: "Tentu, aku bantu."
  en: "Of course I'll help."
  ko: "당연하지, 도와줄게."
> mod+2 mon-3
  id: "Aku keliling dulu, ya."
  en: "I'll look around first."
  ko: "난 먼저 좀 둘러볼게."

[40.0]
next: 41.0
multibranch
require: Rika_1_1
interest: 1|0
character: Rika
face: Happy
bg: Basketball_Court
bgm: 11
id: Ada lomba basket tiga lawan tiga! Hadiahnya piala dari tutup panci yang dicat emas. Satu tim sama aku, ya? Kali ini masukkan ke ring lawan.
en: There's a three-on-three basketball contest! The trophy is a pot lid painted gold. Team up with me? This time, aim for the other hoop.
ko: 3대3 농구 대회가 있대! 우승 트로피는 금색으로 칠한 냄비 뚜껑이야. 나랑 한 팀 하자. 이번엔 상대 골대에 넣어.
> kes-1 mod+2 soc+2
  id: "Ayo, kita menangkan tutup panci itu!"
  en: "Let's win that pot lid!"
  ko: "그 냄비 뚜껑, 우리가 가져가자!"
> mod+1 mon-2
  id: "Aku jadi suporter nomor satu."
  en: "I'll be your number one fan."
  ko: "난 1등 응원단 할게."

[40.0]
next: 41.0
multibranch
require: Agnes_1_1
interest: 1|0
character: Agnes
face: Happy
bg: Canteen
bgm: 8
id: Aku buka stan kue di festival, semua hasilnya buat tabungan kuliah. Aku butuh satu orang yang jago teriak "Kue! Kue!" Kamu kelihatan jago teriak.
en: I'm running a cake stall at the festival, all of it for my university savings. I need someone good at shouting "Cake! Cake!" You look like a good shouter.
ko: 축제에서 케이크 부스를 해. 수익은 전부 대학 저금으로 갈 거야. "케이크 있어요!" 하고 잘 외칠 사람이 필요한데, 너 잘 외치게 생겼어.
> soc+2 mon+1 kes-2
  id: "KUE! KUE ENAK!"
  en: "CAKE! DELICIOUS CAKE!"
  ko: "케이크! 맛있는 케이크 있어요!"
> mod+2 mon-3
  id: Beli kue dan keliling festival
  en: Buy a cake and look around
  ko: 케이크를 사고 구경한다

[40.0]
next: 41.0
multibranch
require: Lena_1_1
interest: 1|0
character: Lena
face: Happy
bg: Computer_Lab
bgm: 7
id: Stanku: "Kalahkan Kucing Ninja, menangkan permen!" Aku butuh penguji. Kalau kamu menang, aku harus menambah level. Kalau kalah, aku tertawa.
en: My stall: "Beat Ninja Cat, win a sweet!" I need a tester. If you win, I have to add more levels. If you lose, I laugh.
ko: 내 부스는 "닌자 고양이를 이기면 사탕 증정!"이야. 테스터가 필요해. 네가 이기면 레벨을 더 만들어야 하고, 지면 내가 웃을 거야.
> mod+3 aka-1 kes-1
  id: Jadi penguji game Lena
  en: Be Lena's tester
  ko: 수정이의 테스터가 된다
> mod+1 mon-2
  id: Main sebentar, lalu keliling
  en: Play a round, then look around
  ko: 한 판만 하고 구경한다

[41.0]
next: 42.0
bg: Schoolyard
bgm: 8
id: Malam pentas seni. Lampu-lampu kecil, band kakak kelas yang agak fals, dan tawa di mana-mana. Rasanya [namasekolah] sudah seperti rumah kedua.
en: Festival night. Fairy lights, a senior band slightly out of tune, and laughter everywhere. [namasekolah] is starting to feel like a second home.
ko: 축제의 밤. 작은 전구들, 살짝 음이 안 맞는 선배들의 밴드, 그리고 여기저기서 들리는 웃음소리. [namasekolah]가 두 번째 집처럼 느껴진다.
> mod+2 soc+1 kes-2 mon-1
  id: Ikut berjoget di depan panggung
  en: Dance in front of the stage
  ko: 무대 앞에서 춤춘다
> kes+1 mod+1 soc-1
  id: Duduk menikmati musik
  en: Sit back and enjoy the music
  ko: 앉아서 음악을 즐긴다

[42.0]
next: 43.0
character: Ibu
name: Ibu | Mom | 엄마
face: Normal
bg: Home
bgm: 6
id: Kamu pulang larut. Ibu menunggu di ruang tamu dengan teh yang sudah dingin. "Bagaimana festivalnya?"
en: You get home late. Mom is waiting in the living room with a cup of tea gone cold. "How was the festival?"
ko: 늦게 집에 왔다. 엄마가 다 식은 차를 들고 거실에서 기다리고 계신다. "축제는 어땠니?"
> mod+2 soc+1 kes-1
  id: Minta maaf dan bercerita
  en: Apologise and tell her everything
  ko: 사과하고 이야기를 들려드린다
> kes+2 mod-1 soc-1
  id: "Capek, Bu. Aku tidur, ya."
  en: "Tired, Mom. Going to bed."
  ko: "피곤해요, 잘게요."

[43.0]
next: 44.0
character: Guru
name: Bu Guru | Teacher | 선생님
face: Happy
bg: Classroom
bgm: 6
id: Mulai minggu ini ada kelas tambahan sepulang sekolah untuk persiapan ujian. Tidak wajib. Tapi yang ikut, Ibu ingat wajahnya.
en: From this week there are extra classes after school to prepare for the exam. Not compulsory. But I'll remember the faces of those who come.
ko: 이번 주부터 방과 후에 시험 대비 보충 수업이 있다. 필수는 아니야. 하지만 오는 사람 얼굴은 선생님이 기억한다.
> aka+3 mod-3 soc-1 kes-1
  id: Ikut kelas tambahan
  en: Attend the extra class
  ko: 보충 수업에 간다
> mod+1 kes+1
  id: Pulang tepat waktu
  en: Go home on time
  ko: 제시간에 집에 간다

[44.0]
character: Sohib
name: Sohib | Sohib | 소희
bg: Corridor
bgm: 7
id: Sis, lo sadar nggak? Tinggal dua minggu lagi ujian. Gue belum buka buku sama sekali. Buku gue masih ada plastiknya. Wangi toko.
en: Sis, do you realise? Two weeks until the exam. I haven't opened a single book. Mine are still in their plastic wrap. They smell like the shop.
ko: 야, 알고 있냐? 시험까지 2주 남았어. 난 아직 책을 한 번도 안 펴 봤어. 비닐도 안 뜯었어. 아직 서점 냄새 나.
> aka+2 soc+1 mod-2
  id: "Belajar bareng mulai besok."
  en: "We study together from tomorrow."
  ko: "내일부터 같이 공부하자."
> mod+2 aka-2 mon-1
  id: "Santai, masih lama."
  en: "Relax, there's loads of time."
  ko: "느긋하게 해, 아직 멀었어."

---

[45.0]
bg: Bedroom
bgm: 9
id: Sudah jam sebelas malam dan kamu masih mengerjakan soal latihan. Soal nomor 27 menatapmu balik.
en: It's eleven at night and you're still doing practice questions. Question 27 is staring back at you.
ko: 밤 열한 시인데 아직 연습 문제를 풀고 있다. 27번 문제가 너를 빤히 쳐다본다.
> aka+3 kes-3 mod-3 soc-1
  id: Lanjut sampai jam satu
  en: Keep going until 1 a.m.
  ko: 새벽 한 시까지 계속한다
> kes+2 aka-1
  id: Tidur, besok lagi
  en: Sleep, more tomorrow
  ko: 자고 내일 다시 한다

[46.0]
bg: Street
bgm: 7
id: Toko sepatu di ujung jalan memasang tulisan besar: DISKON 50%. Sepatu yang kamu incar sejak kelas sembilan ada di etalase.
en: The shoe shop at the end of the street has a big sign: 50% OFF. The trainers you've wanted since year nine are in the window.
ko: 길 끝 신발 가게에 커다랗게 "50% 할인"이 붙었다. 중학교 3학년 때부터 갖고 싶던 운동화가 진열장에 있다.
> mon-6 mod+3
  id: Beli sekarang juga
  en: Buy them right now
  ko: 지금 당장 산다
> mod-1
  id: Tahan diri
  en: Resist
  ko: 참는다

[47.0]
bg: Library
bgm: 6
id: Perpustakaan penuh kakak kelas tiga yang belajar untuk ujian nasional. Suasananya begitu serius sampai suara membalik halaman terdengar seperti guntur.
en: The library is full of year-twelve students studying for the national exam. It's so serious that turning a page sounds like thunder.
ko: 도서관은 수능을 준비하는 3학년 선배들로 가득하다. 너무 진지해서 책장 넘기는 소리가 천둥처럼 들린다.
> aka+2 mod-2 soc-1 kes-1
  id: Cari meja kosong dan belajar
  en: Find a free desk and study
  ko: 빈자리를 찾아 공부한다
> mod+1 mon-2 kes+1
  id: Ke kantin saja
  en: Head to the canteen instead
  ko: 그냥 매점에 간다

[48.0]
character: Sohib
name: Sohib | Sohib | 소희
bg: Chat_-_Chatroom
bgm: 7
id: Grup kelas X-3: "Ada yang punya soal latihan ujian tahun lalu?" Sohib: "Ada! Tapi gue belum ngerjain. Siapa yang mau ngerjain bareng di grup?"
en: X-3 group chat: "Anyone got last year's exam questions?" Sohib: "Me! But I haven't done them. Who wants to do them together here?"
ko: 1학년 3반 단톡방: "작년 기출 문제 있는 사람?" 소희: "나! 근데 아직 안 풀었어. 여기서 같이 풀 사람?"
> aka+2 mod-2
  id: Kerjakan bareng di grup
  en: Work through them in the chat
  ko: 단톡방에서 같이 푼다
> soc+1 mod+1 mon-1
  id: Kirim stiker kucing saja
  en: Just send a cat sticker
  ko: 고양이 이모티콘만 보낸다

[49.0]
multibranch
require:
character: Mita
face: Normal
bg: Classroom
bgm: 6
id: Sebagai ketua kelas, Mita mengumumkan jadwal belajar kelompok untuk persiapan ujian. Ada kolom kosong untuk namamu.
en: As class president, Mita announces a group study timetable for the exam. There's an empty box for your name.
ko: 반장인 채빈이가 시험 대비 조별 공부 시간표를 발표한다. 네 이름을 적을 빈칸이 있다.
> aka+2 soc+1 mod-2
  id: Tulis namamu
  en: Sign up
  ko: 이름을 적는다
> aka+1 soc-2
  id: Belajar sendiri saja
  en: Study alone
  ko: 혼자 공부한다

[49.0]
multibranch
require: Mita_1_1
character: Mita
face: Blush
bg: Classroom
bgm: 8
id: Aku bikin jadwal belajar... untuk kita berdua. Senin matematika, Rabu fisika, Jumat bahasa Inggris. Jangan telat. Aku benci orang yang telat.
en: I made a study timetable... for the two of us. Monday maths, Wednesday physics, Friday English. Don't be late. I hate people who are late.
ko: 공부 계획표 만들었어... 우리 둘을 위한 거야. 월요일 수학, 수요일 물리, 금요일 영어. 늦지 마. 나 늦는 사람 싫어.
> aka+3 mod+1 kes-1
  id: "Aku tidak akan telat."
  en: "I won't be late."
  ko: "안 늦을게."
> aka+1 soc-2
  id: "Aku belajar sendiri saja."
  en: "I'll study on my own."
  ko: "난 혼자 할게."

[50.0]
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 6
id: Ini vitamin dan sedikit uang tambahan, "untuk semangat ujian". Jangan lupa makan. Orang pintar juga butuh nasi.
en: Here are some vitamins and a little extra money, "for exam spirit". Don't forget to eat. Clever people need rice too.
ko: 비타민이랑 용돈 조금, "시험 힘내라고". 밥 꼭 챙겨 먹어. 똑똑한 사람도 밥은 먹어야 해.
> mon+3 kes+1
  id: "Terima kasih, Bu!"
  en: "Thanks, Mom!"
  ko: "고마워요, 엄마!"
> aka+2 mon-1
  id: Belikan buku latihan soal
  en: Spend it on a practice book
  ko: 문제집을 산다

[51.0]
bg: Park
bgm: 6
id: Sore yang cerah di taman. Anak-anak bermain layangan, dan seorang bapak berlatih tai chi dengan sangat serius.
en: A bright afternoon in the park. Kids are flying kites, and a man is practising tai chi with enormous seriousness.
ko: 화창한 오후의 공원. 아이들은 연을 날리고, 한 아저씨가 아주 진지하게 태극권을 연습하고 있다.
> kes+3 mod+1
  id: Jogging keliling taman
  en: Jog around the park
  ko: 공원을 한 바퀴 뛴다
> mod+2 kes+1 aka-1
  id: Tiduran di rumput
  en: Lie on the grass
  ko: 잔디에 눕는다

---

[52.0]
next: 53.0
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 9
id: Anak-anak, ujian akhir semester tinggal seminggu lagi! Nilai Akademis di bawah 75 artinya kita akan bertemu lebih lama lagi. Ibu sih senang, kalian belum tentu.
en: Class, the end-of-semester exam is one week away! Academics below 75 means we'll be seeing a lot more of each other. I'd be happy; you might not be.
ko: 여러분, 학기말 시험이 일주일 남았다! 학업 점수가 75 미만이면 우리가 더 오래 만나게 된다는 뜻이야. 선생님은 좋지만, 너희는 글쎄.
> aka+2 mod-3
  id: Susun jadwal belajar
  en: Draw up a study plan
  ko: 공부 계획을 세운다
> mod-2 kes-1 soc-1
  id: Panik dalam hati
  en: Panic quietly
  ko: 속으로 패닉한다

[53.0]
next: 54.0
bg: Bedroom
bgm: 9
id: Jadwal belajar tertempel di dinding kamar. Warna-warni, ambisius, dan sedikit menakutkan. Di pojok bawah tertulis kecil: "istirahat juga belajar".
en: The study plan is stuck on your bedroom wall. Colourful, ambitious and slightly terrifying. In the bottom corner, small: "resting is studying too".
ko: 방 벽에 공부 계획표가 붙어 있다. 알록달록하고, 야심 차고, 조금 무섭다. 아래 구석에 작게 쓰여 있다. "쉬는 것도 공부다."
> aka+3 mod-3 kes-2 soc-1
  id: Ikuti jadwal dengan disiplin
  en: Follow the plan to the letter
  ko: 계획표를 철저히 따른다
> mod+1 kes+1 aka-1
  id: Ikuti jadwal... mulai besok
  en: Follow the plan... from tomorrow
  ko: 계획표는... 내일부터
[54.0]
next: 55.0
require: Mita_1_1
fail: 54.5
character: Mita
face: Happy
bg: Library
bgm: 8
id: Mau belajar bareng? Aku sudah membuat soal prediksi ujian. Kalau nilaimu bagus, traktir aku es krim. Kalau jelek, aku yang traktir, biar kamu semangat.
en: Want to study together? I wrote some predicted exam questions. If you do well, you buy me ice cream. If you don't, I'll buy it, to cheer you up.
ko: 같이 공부할래? 예상 문제를 만들어 왔어. 네 점수가 잘 나오면 아이스크림 사 줘. 못 나오면 힘내라고 내가 사 줄게.
> aka+3 soc+1 kes-1
  id: "Ayo belajar!"
  en: "Let's study!"
  ko: "공부하자!"
> kes+2
  id: "Aku butuh istirahat dulu."
  en: "I need a rest first."
  ko: "나 먼저 좀 쉬어야 해."

[54.5]
next: 55.0
character: Sohib
name: Sohib | Sohib | 소희
bg: Library
bgm: 7
id: Sis, ajarin gue bab ini. Gue bayar pakai gorengan. Dua gorengan. Oke, tiga, tapi yang tahu isi nggak termasuk.
en: Sis, teach me this chapter. I'll pay in fritters. Two fritters. Fine, three, but not the stuffed tofu ones.
ko: 야, 이 단원 좀 가르쳐 줘. 튀김으로 갚을게. 두 개. 알았어, 세 개. 근데 두부 튀김은 빼고.
> aka+2 soc+1 kes-1
  id: Ajari Sohib
  en: Teach Sohib
  ko: 소희를 가르친다
> aka+3 soc-2 kes-1
  id: "Maaf, aku belajar sendiri."
  en: "Sorry, I'm studying alone."
  ko: "미안, 나 혼자 공부할게."

[55.0]
next: 56.0
character: Rika
face: Normal
bg: Basketball_Court
bgm: 11
id: Belajar terus bikin kepala berasap. Main basket sebentar, yuk! Lima belas menit saja. Otak juga butuh oksigen, kata pelatihku.
en: All this studying is making my head smoke. Quick game of basketball? Fifteen minutes. The brain needs oxygen too, my coach says.
ko: 공부만 했더니 머리에서 김이 나. 농구 잠깐 하자! 딱 15분만. 뇌도 산소가 필요하대, 우리 코치님이.
> kes+2 mod+2 aka-1 mon-1
  id: "Ayo, sebentar saja!"
  en: "Sure, just a quick one!"
  ko: "좋아, 잠깐만!"
> aka+2 mod-2 soc-1
  id: "Aku lanjut belajar."
  en: "I'll keep studying."
  ko: "난 계속 공부할게."

[56.0]
next: 57.0
multibranch
require:
bg: Cafe
bgm: 6
id: Kafe dekat rumah punya wifi gratis dan kursi empuk. Harga kopinya tidak empuk.
en: The cafe near home has free wifi and soft chairs. The coffee prices are not soft.
ko: 집 근처 카페는 와이파이가 공짜고 의자가 푹신하다. 커피값은 안 푹신하다.
> aka+2 mon-3 mod+1
  id: Belajar di kafe
  en: Study at the cafe
  ko: 카페에서 공부한다
> aka+2 mod-2 soc-1
  id: Belajar di rumah
  en: Study at home
  ko: 집에서 공부한다

[56.0]
next: 57.0
multibranch
require: Agnes_1_1
character: Agnes
face: Happy
bg: Cafe
bgm: 8
id: Shift-ku selesai jam delapan. Belajar di sini sampai kafe tutup, yuk? Tehnya aku yang bayar. Bosku bilang kamu pelanggan kesayangan.
en: My shift ends at eight. Want to study here until closing? The tea's on me. My boss says you're his favourite customer.
ko: 내 근무 여덟 시에 끝나. 카페 닫을 때까지 여기서 같이 공부할래? 차는 내가 살게. 사장님이 너 단골이라고 좋아하셔.
> aka+2 mod+2 kes-1
  id: "Ayo, kita belajar bareng."
  en: "Let's study together."
  ko: "같이 공부하자."
> aka+2 mod-2
  id: "Aku belajar di rumah saja."
  en: "I'll study at home."
  ko: "난 집에서 할게."

[56.0]
next: 57.0
multibranch
require: Lena_1_1
character: Lena
face: Happy
bg: Chat_-_Chatroom
bgm: 7
id: Lena: "Aku bikin kuis latihan ujian berbentuk game! Jawaban benar = Kucing Ninja maju satu langkah. Jawaban salah = kucingnya jatuh ke got. Coba, ya?"
en: Lena: "I turned the exam practice into a game! Right answer = Ninja Cat moves forward. Wrong answer = the cat falls in a ditch. Try it?"
ko: 수정: "시험 연습 문제로 게임을 만들었어! 정답 = 닌자 고양이 한 칸 전진. 오답 = 고양이가 도랑에 빠짐. 해 볼래?"
> aka+3 mod+1 kes-1
  id: "Kucing itu tidak akan jatuh!"
  en: "That cat will not fall!"
  ko: "그 고양이는 절대 안 빠져!"
> aka+2 mod-2
  id: Belajar dari buku saja
  en: Stick to the textbook
  ko: 그냥 교과서로 공부한다

[57.0]
next: 58.0
character: Sohib
name: Sohib | Sohib | 소희
bg: Classroom
bgm: 7
id: PR terakhir sebelum ujian, dan lo belum ngerjain? Tenang, punya gue udah selesai. Salin aja. Gue cuma minta satu hal: ganti warna pulpennya biar nggak ketahuan.
en: Last homework before the exam and you haven't done it? Relax, mine's finished. Just copy it. I only ask one thing: use a different pen colour so nobody notices.
ko: 시험 전 마지막 숙제를 아직 안 했다고? 걱정 마, 난 다 했어. 그냥 베껴. 부탁은 하나야. 안 들키게 펜 색깔만 바꿔.
> aka-1 mod+2 soc+1
  id: Salin PR Sohib
  en: Copy Sohib's homework
  ko: 소희의 숙제를 베낀다
> aka+3 mod-3 soc-1
  id: Kerjakan sendiri
  en: Do it yourself
  ko: 직접 한다

[58.0]
next: 59.0
bg: Bedroom
bgm: 9
id: Malam sebelum ujian. Buku-buku terbuka di mana-mana. Jam dinding berdetak lebih keras dari biasanya.
en: The night before the exam. Books open everywhere. The clock ticks louder than usual.
ko: 시험 전날 밤. 책이 여기저기 펼쳐져 있다. 벽시계 소리가 평소보다 크게 들린다.
> kes+3 mod+1
  id: Tidur cukup
  en: Get a good night's sleep
  ko: 푹 잔다
> aka+2 kes-4 mod-3
  id: Belajar sampai subuh
  en: Study until dawn
  ko: 새벽까지 공부한다

[59.0]
next: 60.0
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 6
id: Sarapan dulu. Ibu bikin nasi goreng lagi, telur dua, seperti hari pertama. Apa pun hasilnya nanti, Ibu bangga sama kamu.
en: Breakfast first. I made fried rice again, two eggs, like on your first day. Whatever happens, I'm proud of you.
ko: 아침부터 먹어. 첫날처럼 계란 두 개 올린 볶음밥 했어. 결과가 어떻든, 엄마는 네가 자랑스러워.
> mod+3
  id: Peluk Ibu
  en: Hug Mom
  ko: 엄마를 안아 드린다
> aka+1 kes+1 soc-1
  id: Baca catatan sambil makan
  en: Read your notes while eating
  ko: 먹으면서 노트를 본다

[60.0]
bg: Classroom
bgm: 9
id: Hari ujian. Lembar soal dibagikan, ruangan hening. Enam puluh hari di [namasekolah] terasa singkat. Tarik napas, [namaplayer]. Ini saatnya.
en: Exam day. The papers are handed out and the room falls silent. Sixty days at [namasekolah] went by in a flash. Take a breath, [namaplayer]. This is it.
ko: 시험 날. 시험지가 배부되고 교실이 조용해진다. [namasekolah]에서의 60일이 순식간에 지나갔다. 숨을 크게 쉬어, [namaplayer]. 이제 시작이야.
>
