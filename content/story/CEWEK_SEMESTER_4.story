# Semester 4, female route: the school trip and Sohib's crisis. A short semester of twenty-seven
# days that ends when its script runs out; the exam gate needs academics of 75.
#
#   days 1-8    the trip to Yogyakarta (1.0 is shown: "4/1/0", Tavik without a love interest):
#               Mom's trip money, the bus seat with Sohib (interest), karaoke on the bus,
#               Malioboro ("4/4/1", Turis: photos everywhere), Borobudur at sunrise, gudeg down
#               the alleys (answer 1 wanders off), souvenirs, and on the bus home the phone call:
#               Sohib's father's food stall has burnt down
#   days 9-15   everyday life (random): the trip report, morning runs with Rika, Agnes's cookies,
#               Lena's Jogja level, the trip video, Mita's olympiad practice, the slideshow
#   days 16-18  the crisis: Sohib thinks of leaving school to work (interest for standing by her),
#               the weekend stall at the gate or the visit three days late, the reopening
#   days 19-23  everyday life (random): Mom's rendang for Sohib's family, the night before the
#               geography test, the tug of war, Sohib's new menu, the cracked phone
#   days 24-27  the paid catering job two days before the exam, the last revision, studying at
#               the reopened stall, exam morning (narration without effects: the semester ends)
#
# Flags: none are raised. Interest: +1 on day 2 (the bus seat), +1 on day 16 (the crisis).
# Balance as in semesters 2 and 3: the first answer mostly goes out, the second mostly studies.

[1.0]
next: 1.1
bg: School_Gate
bgm: 7
id: Semester empat. Di papan pengumuman: KARYAWISATA KE YOGYAKARTA. Sohib sudah memotret pengumuman itu dari sembilan sudut dan mengirimnya ke grup keluarga.
en: Semester four. On the noticeboard: SCHOOL TRIP TO YOGYAKARTA. Sohib has photographed the notice from nine angles and sent it to her family group.
ko: 4학기. 게시판에 공지가 붙었다. '족자카르타 수학여행'. 소희는 그 공지를 아홉 가지 각도로 찍어서 가족 단톡방에 올렸다.
>

[1.1]
next: 2.0
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 6
id: Uang saku karyawisata sudah Ibu siapkan. Jangan habis di hari pertama. Dan bawakan Ibu bakpia. Yang isi kacang hijau, bukan yang aneh-aneh.
en: I've put aside your trip money. Don't spend it all on day one. And bring me bakpia. Mung bean, not one of those strange new flavours.
ko: 수학여행 용돈 챙겨 놨어. 첫날에 다 쓰지 말고. 엄마한테 박피아(족자 명물 과자) 사 와. 녹두 맛으로. 이상한 신상 맛 말고.
> mon+4 mod+3 aka-1
  id: "Ibu dulu karyawisata ke mana? Ceritain!"
  en: "Where did you go on your school trip, Mom? Tell me!"
  ko: "엄마는 수학여행 어디 갔어요? 얘기해 줘요!"
> mon+4 aka+2 mod-3 soc-2
  id: Berkemas sambil membaca sejarah Yogyakarta
  en: Pack while reading up on Yogyakarta's history
  ko: 짐을 싸면서 족자카르타 역사를 읽는다

[2.0]
next: 3.0
interest: 1|0
character: Sohib
name: Sohib | Sohib | 소희
bg: School_Gate
bgm: 7
id: Sis, kursi bus! Gue udah booking kursi jendela buat lo, kursi lorong buat gue. Biar gue dekat kantong plastik. Gue orangnya visioner.
en: Sis, bus seats! I've booked the window seat for you and the aisle for me. So I'm near the sick bags. I'm a visionary.
ko: 야, 버스 자리! 창가는 너, 통로는 나로 찜해 놨어. 멀미 봉투랑 가까워야 하거든. 난 선견지명이 있는 여자야.
> soc+2 mod+3 aka-1
  id: "Kursi jendela, siap. Kantong plastik, siap."
  en: "Window seat, check. Sick bags, check."
  ko: "창가 자리 확인. 멀미 봉투 확인."
> aka+2 soc-2 mod-3
  id: "Aku duduk di depan, dekat lembar tugas dari Bu Guru."
  en: "I'll sit at the front, near the teacher's worksheets."
  ko: "난 앞에 앉을게. 선생님 과제지 옆에."

[3.0]
next: 4.0
bg: Street
bgm: 7
id: Dua belas jam di bus. Seseorang menyalakan karaoke. Lagu pertama: lagu dangdut tentang patah hati. Satu bus ikut bernyanyi, termasuk sopirnya.
en: Twelve hours on the bus. Someone starts the karaoke. First song: a dangdut number about heartbreak. The whole bus sings along, driver included.
ko: 버스로 열두 시간. 누가 노래방 기계를 켰다. 첫 곡은 실연에 관한 당둣(인도네시아 대중가요). 버스 기사님까지 온 버스가 따라 부른다.
> soc+2 mod+3 kes-1
  id: Ambil mikrofon dan nyanyi bersama Sohib
  en: Grab the mic and sing with Sohib
  ko: 소희랑 마이크를 잡고 노래한다
> kes+3 mod-2
  id: Pakai penutup mata dan tidur
  en: Put on an eye mask and sleep
  ko: 안대를 쓰고 잔다

[4.0]
next: 5.0
character: Sohib
name: Sohib | Sohib | 소희
bg: Street
bgm: 7
id: Malioboro, sis! Dua jam waktu bebas. Ada andong, ada batik, ada tulisan "JOGJA" yang wajib difoto. Hukumnya wajib. Gue udah cek.
en: Malioboro, sis! Two hours of free time. Horse carts, batik, and a big "JOGJA" sign you have to be photographed with. It's compulsory. I checked.
ko: 말리오보로다! 자유 시간 두 시간. 마차도 있고, 바틱도 있고, 꼭 사진 찍어야 하는 'JOGJA' 간판도 있어. 필수야. 내가 확인했어.
> mod+3 mon-3 soc+1 aka-1
  id: Jadi turis sejati: foto di mana-mana
  en: Be a true tourist: photos everywhere
  ko: 진정한 관광객이 된다: 여기저기서 사진 찍기
> aka+2 mod-2 soc-2
  id: Catat sejarah jalan ini untuk laporan
  en: Take notes on the street's history for the report
  ko: 보고서용으로 이 거리의 역사를 적는다

[5.0]
next: 6.0
bg: Schoolyard
bgm: 6
id: Borobudur saat matahari terbit. Pemandu menjelaskan relief selama satu jam. Sohib berbisik pada langit pagi: "Lulus. Dan gudeg. Urutannya bebas."
en: Borobudur at sunrise. The guide explains the reliefs for an hour. Sohib whispers to the morning sky: "Graduate. And gudeg. In any order."
ko: 해 뜰 무렵의 보로부두르. 가이드가 한 시간 동안 부조를 설명한다. 소희가 아침 하늘에 속삭인다. "졸업하게 해 주세요. 그리고 구득(잭프루트 조림)도요. 순서는 상관없어요."
> mod+3 soc+2 aka-1 kes-1
  id: Ikut membuat permohonan bersama Sohib
  en: Make a wish with Sohib
  ko: 소희랑 같이 소원을 빈다
> aka+3 mod-3 soc-2
  id: Catat penjelasan pemandu kata demi kata
  en: Write down the guide's every word
  ko: 가이드 설명을 한 마디도 빠짐없이 적는다

[6.0]
next: 6.1|7.0
character: Sohib
name: Sohib | Sohib | 소희
bg: Street
bgm: 7
id: Malam bebas. Sis, katanya gudeg paling enak itu bukan di jalan utama. Masuk gang. Ikuti insting. Insting gue bilang: belok kiri. Eh, kanan.
en: A free evening. Sis, apparently the best gudeg isn't on the main road. Go down the alleys. Follow your instincts. Mine say: left. No, right.
ko: 자유 저녁. 야, 제일 맛있는 구득은 큰길에 없대. 골목으로 들어가야 한대. 본능을 따라가. 내 본능은 왼쪽이래. 아니, 오른쪽.
> mod+3 soc+1 mon-2 kes-1
  id: Ikuti insting Sohib masuk gang
  en: Follow Sohib's instincts down the alleys
  ko: 소희의 본능을 따라 골목으로 들어간다
> aka+1 mod-2 soc-2
  id: Tetap bersama rombongan
  en: Stay with the group
  ko: 단체랑 같이 다닌다

[6.1]
next: 7.0
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Street
bgm: 7
id: Kalian berdua dari mana? Satu jam Ibu cari! ...Itu gudeg? Dari gang mana? Besok tunjukkan ke Ibu. Tapi malam ini kalian menulis surat permintaan maaf.
en: Where have you two been? I've been looking for an hour! ...Is that gudeg? Which alley? Show me tomorrow. But tonight you're writing letters of apology.
ko: 너희 둘 어디 갔었어? 한 시간이나 찾았잖아! ...그거 구득이야? 어느 골목이야? 내일 선생님한테 알려 줘. 근데 오늘 밤엔 반성문 써라.
> aka-1 mod-1

[7.0]
next: 8.0
bg: Street
bgm: 7
id: Pusat oleh-oleh. Bakpia, kaus bertuliskan "Jogja", gantungan kunci candi, dan blangkon ukuran kucing. Dompetmu mulai berkeringat.
en: The souvenir market. Bakpia, "Jogja" T-shirts, temple keyrings and a cat-sized blangkon. Your wallet is starting to sweat.
ko: 기념품 시장. 박피아, 'Jogja' 티셔츠, 사원 모양 키링, 그리고 고양이용 블랑콘(자바 전통 두건). 지갑이 땀을 흘리기 시작한다.
> mon-5 soc+2 mod+2
  id: Beli oleh-oleh untuk semua orang
  en: Buy presents for everyone
  ko: 모두에게 줄 기념품을 산다
> mon-2 mod-1
  id: Dua kotak bakpia untuk Ibu, cukup
  en: Two boxes of bakpia for Mom, that's all
  ko: 엄마 줄 박피아 두 상자만 산다

[8.0]
character: Sohib
name: Sohib | Sohib | 소희
bg: Street
bgm: 10
id: Di bus pulang, ponsel Sohib berdering. Wajahnya berubah. "Warung Bapak kebakaran, sis. Semua selamat. Tapi warungnya... habis." Sisa perjalanan ia diam.
en: On the bus home, Sohib's phone rings. Her face changes. "Dad's food stall burnt down, sis. Everyone's safe. But the stall... it's gone." She is silent the rest of the way.
ko: 돌아오는 버스에서 소희의 휴대폰이 울린다. 표정이 변한다. "아빠 식당에 불이 났대. 다들 무사해. 근데 가게가... 다 탔대." 남은 길 내내 소희는 말이 없다.
> mod-3

---

[9.0]
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 6
id: Laporan karyawisata dikumpulkan Senin. Minimal lima halaman. Dan Ibu sudah membaca semua brosur wisata Yogyakarta, jadi jangan coba-coba.
en: Trip reports are due Monday. Five pages minimum. And I have read every tourist brochure of Yogyakarta, so don't even try.
ko: 수학여행 보고서는 월요일까지. 최소 다섯 쪽. 그리고 선생님은 족자카르타 관광 안내서를 전부 읽었다. 그러니 베낄 생각도 하지 마라.
> aka-2 mod+1 soc+1
  id: Tetap saja "terinspirasi" brosur
  en: Get "inspired" by the brochures anyway
  ko: 그래도 안내서에서 '영감'을 받는다
> aka+3 mod-2 soc-2
  id: Tulis dari catatanmu sendiri
  en: Write it from your own notes
  ko: 직접 적은 노트로 쓴다

[10.0]
multibranch
require:
character: Rika
face: Happy
bg: Park
bgm: 11
id: Turnamen tinggal sebulan. Aku lari pagi tiap hari jam lima. Ikut, yuk? Udara jam lima itu gratis dan belum dipakai siapa-siapa.
en: The tournament is a month away. I run every morning at five. Join me? Five-a.m. air is free and nobody has used it yet.
ko: 대회가 한 달 남았어. 나 매일 새벽 다섯 시에 뛰어. 같이 할래? 새벽 다섯 시 공기는 공짜고 아무도 안 쓴 새것이야.
> kes+3 soc+1 mod-2 aka-1
  id: "Jam lima. Aku datang."
  en: "Five o'clock. I'll be there."
  ko: "다섯 시. 나갈게."
> aka+2 mod-3 soc-2
  id: "Jam lima aku menghafal rumus."
  en: "At five I memorise formulas."
  ko: "다섯 시엔 공식 외울래."

[10.0]
multibranch
require: Rika_1_1
character: Rika
face: Happy
bg: Park
bgm: 11
id: Lari pagi jam lima, yuk? Nggak ada ring di taman, jadi kamu nggak bisa mencetak angka untuk tim lawan. Aman seratus persen.
en: Morning run at five? There are no hoops in the park, so you can't score for the other team. One hundred percent safe.
ko: 새벽 다섯 시에 같이 뛸래? 공원엔 골대가 없으니까 상대 팀한테 점수 줄 일도 없어. 백 퍼센트 안전해.
> kes+3 soc+2 mod-2 aka-1
  id: "Aman seratus persen. Aku ikut."
  en: "One hundred percent safe. I'm in."
  ko: "백 퍼센트 안전. 갈게."
> aka+2 mod-3 soc-2
  id: "Jam lima aku menghafal rumus."
  en: "At five I memorise formulas."
  ko: "다섯 시엔 공식 외울래."

[11.0]
multibranch
require:
character: Agnes
face: Normal
bg: Corridor
bgm: 6
id: Kafe sedang direnovasi dua minggu, jadi aku jualan kue keliling. Kalau habis sebelum istirahat kedua, aku bisa menabung minggu ini. Mau bantu menawarkan?
en: The cafe is closed for two weeks of renovation, so I'm selling cakes round the school. If they're gone by second break, I can still save this week. Help me sell?
ko: 카페가 2주 동안 리모델링이라 학교에서 케이크를 팔고 있어. 둘째 쉬는 시간 전에 다 팔면 이번 주도 저금할 수 있어. 파는 거 도와줄래?
> mon+3 soc+2 kes-2 aka-1
  id: "Kue! Kue! Kue enak!"
  en: "Cakes! Cakes! Lovely cakes!"
  ko: "케이크요! 케이크! 맛있는 케이크!"
> mon-2 aka+2 mod-2 soc-2
  id: Beli dua, lalu ke perpustakaan
  en: Buy two, then head to the library
  ko: 두 개 사고 도서관에 간다

[11.0]
multibranch
require: Agnes_1_1
character: Agnes
face: Happy
bg: Corridor
bgm: 6
id: Kafe sedang direnovasi, jadi aku jualan kue keliling. Aku butuh orang yang jago berteriak "Kue! Kue!" Dari festival dulu aku tahu kamu juaranya.
en: The cafe's being renovated, so I'm selling cakes round the school. I need someone great at shouting "Cakes! Cakes!" Since the festival, I know you're the champion.
ko: 카페가 리모델링 중이라 학교에서 케이크를 팔아. "케이크요! 케이크!" 잘 외치는 사람이 필요해. 축제 때부터 네가 챔피언인 거 알아.
> mon+3 soc+2 kes-2 aka-1
  id: "Sang juara kembali! Kue! Kue!"
  en: "The champion returns! Cakes! Cakes!"
  ko: "챔피언 복귀! 케이크요! 케이크!"
> mon-2 aka+2 mod-2 soc-2
  id: Beli dua, lalu ke perpustakaan
  en: Buy two, then head to the library
  ko: 두 개 사고 도서관에 간다

[12.0]
multibranch
require:
character: Lena
face: Happy
bg: Computer_Lab
bgm: 7
id: Aku bikin level baru dari foto-foto karyawisata: "Kucing Ninja di Malioboro". Bosnya andong raksasa. Mau coba? Belum ada yang menang. Andongnya terlalu kuat.
en: I made a new level from the trip photos: "Ninja Cat in Malioboro". The boss is a giant horse cart. Want to try? Nobody's won yet. The cart's too strong.
ko: 수학여행 사진으로 새 레벨을 만들었어. "말리오보로의 닌자 고양이". 보스는 거대한 마차야. 해 볼래? 아직 아무도 못 이겼어. 마차가 너무 세거든.
> mod+3 aka-2 kes-1
  id: Lawan andong raksasa
  en: Take on the giant cart
  ko: 거대한 마차에 도전한다
> aka+2 mod-2 soc-2
  id: "Setelah ulangan, ya."
  en: "After the test, okay?"
  ko: "시험 끝나고 할게."

[12.0]
multibranch
require: Lena_1_1
character: Lena
face: Happy
bg: Computer_Lab
bgm: 7
id: Level baru: "Kucing Ninja di Malioboro"! Penjual jajanan legendaris buka lapak di sana, tentu saja. Dengan wajahmu. Dan blangkon.
en: New level: "Ninja Cat in Malioboro"! The legendary snack seller has a stall there, of course. With your face. And a blangkon.
ko: 새 레벨: "말리오보로의 닌자 고양이"! 당연히 전설의 간식 장수도 거기서 장사해. 네 얼굴로. 블랑콘 쓰고.
> mod+3 soc+1 aka-2 kes-1
  id: "Aku pakai blangkon? Aku harus lihat."
  en: "I'm wearing a blangkon? I have to see."
  ko: "내가 블랑콘을 썼다고? 봐야겠다."
> aka+2 mod-2 soc-2
  id: "Setelah ulangan, ya."
  en: "After the test, okay?"
  ko: "시험 끝나고 할게."

[13.0]
bg: Bedroom
bgm: 6
id: Jam sebelas malam. Empat ratus foto karyawisata menunggu diedit jadi video kelas. Di grup, Sohib belum membalas satu pesan pun sejak pulang.
en: Eleven at night. Four hundred trip photos are waiting to become the class video. In the group chat, Sohib hasn't answered a single message since you got back.
ko: 밤 열한 시. 수학여행 사진 사백 장이 반 영상으로 편집되길 기다리고 있다. 단톡방에서 소희는 돌아온 뒤로 메시지 하나 답이 없다.
> mod+3 soc+2 kes-2 aka-1
  id: Edit sampai jam dua, selipkan foto Sohib paling lucu
  en: Edit until two, with Sohib's funniest photo in it
  ko: 소희의 제일 웃긴 사진을 넣어서 새벽 두 시까지 편집한다
> kes+3 mod-3 soc-1
  id: Tidur. Videonya bisa akhir pekan
  en: Sleep. The video can wait for the weekend
  ko: 잔다. 영상은 주말에 하면 된다

[14.0]
multibranch
require:
character: Mita
face: Normal
bg: Library
bgm: 9
id: Olimpiade matematika bulan depan. Aku butuh teman latihan yang mau mengerjakan soal tersulit bersamaku. Atau setidaknya membacakan soalnya.
en: The maths olympiad is next month. I need a practice partner willing to do the hardest problems with me. Or at least read them out loud.
ko: 수학 올림피아드가 다음 달이야. 제일 어려운 문제를 같이 풀어 줄 연습 상대가 필요해. 아니면 문제라도 읽어 줄 사람.
> soc+2 mod+3 mon-2 aka-1
  id: "Bacakan soal sambil makan bakso?"
  en: "Read them out over meatball soup?"
  ko: "박소 먹으면서 읽어 줄까?"
> aka+3 mod-3 soc-2
  id: Kerjakan soal tersulit bersamanya
  en: Do the hardest problems with her
  ko: 제일 어려운 문제를 같이 푼다

[14.0]
multibranch
require: Mita_1_1
character: Mita
face: Normal
bg: Library
bgm: 9
id: Olimpiade bulan depan. Aku sudah membuat jadwal latihan dan ada satu kolom kosong bernama "partner". Aku menulisnya dengan pensil. Supaya kamu bisa memilih.
en: The olympiad is next month. I've made a practice timetable with one empty column called "partner". I wrote it in pencil. So you get to choose.
ko: 올림피아드가 다음 달이야. 연습 일정표를 짰는데 '파트너'라는 빈칸이 하나 있어. 연필로 썼어. 네가 고를 수 있게.
> soc+2 mod+3 mon-2 aka-1
  id: "Partner bakso, boleh?"
  en: "Can I be the meatball-soup partner?"
  ko: "박소 파트너도 돼?"
> aka+3 mod-3 soc+1
  id: Tulis namamu dengan pulpen
  en: Write your name in pen
  ko: 볼펜으로 네 이름을 적는다

[15.0]
character: Kepsek
name: Bu Kepala Sekolah | Principal | 교장 선생님
face: Happy
bg: Schoolyard
bgm: 7
id: Di upacara, Ibu akan menayangkan foto-foto karyawisata! Ini favorit Ibu: satu kelas XI-2 tertidur di bus, mulut terbuka. Yang paling lebar namanya diawali huruf S.
en: At assembly I'll be showing the trip photos! Here's my favourite: the whole of XI-2 asleep on the bus, mouths open. The widest one belongs to a name starting with S.
ko: 조회 시간에 수학여행 사진을 보여 줄게요! 이게 제 최애 사진이에요. 버스에서 입 벌리고 자는 2학년 2반 전원. 제일 크게 벌린 사람은 이름이 'ㅅ'으로 시작하네요.
> soc+2 mod+3 aka-1
  id: Berdiri dan membungkuk hormat
  en: Stand up and take a bow
  ko: 일어나서 인사를 한다
> aka+1 mod-2 soc-2
  id: Bersembunyi di balik tiang bendera sambil membaca
  en: Hide behind the flagpole with your notes
  ko: 국기 게양대 뒤에 숨어 노트를 본다

---

[16.0]
next: 16.1|16.2
interest: 1|0
character: Sohib
name: Sohib | Sohib | 소희
bg: Street
bgm: 10
id: (di depan warung yang hangus) Bapak mau buka lagi, tapi modalnya habis. Gue mikir... mungkin gue berhenti sekolah dulu, sis. Bantu kerja. Sebentar aja.
en: (in front of the burnt stall) Dad wants to reopen, but the money's gone. I've been thinking... maybe I should leave school for a while, sis. Help out. Just for a bit.
ko: (불탄 가게 앞에서) 아빠는 다시 열고 싶어 하는데 돈이 없어. 생각해 봤는데... 나 학교 잠깐 쉴까 봐. 일 도와야지. 잠깐만.
> soc+2 mod-1 kes-1
  id: "Jangan berani-berani. Kita cari jalan bareng."
  en: "Don't you dare. We'll find a way together."
  ko: "그런 생각 하지도 마. 같이 방법을 찾자."
> aka+1 mod-3 soc-2
  id: "Itu keputusan keluargamu..."
  en: "That's your family's decision..."
  ko: "그건 너희 가족이 정할 일이지..."

[16.1]
next: 17.0
character: Sohib
name: Sohib | Sohib | 소희
bg: Street
bgm: 8
id: "Bareng? Gimana caranya?" Kamu menjelaskan rencananya: lapak akhir pekan di depan gerbang sekolah. Nasi goreng Sohib, kue Agnes, dan satu kelas sebagai pelanggan.
en: "Together? How?" You explain the plan: a weekend stall at the school gate. Sohib's fried rice, Agnes's cakes, and the whole class as customers.
ko: "같이? 어떻게?" 너는 계획을 설명한다. 주말마다 교문 앞에서 노점을 여는 거야. 소희표 볶음밥, 순덕이 케이크, 그리고 반 전체가 손님.
> mod+1 soc+1

[16.2]
next: 17.1
bg: Classroom
bgm: 10
id: Tiga hari Sohib tidak masuk sekolah. Bangku belakang kosong. Tidak ada yang berbisik soal gorengan. Kelas terasa terlalu sunyi.
en: For three days Sohib doesn't come to school. The back-row seat is empty. Nobody whispers about fritters. The class feels far too quiet.
ko: 사흘 동안 소희가 학교에 오지 않는다. 맨 뒷자리는 비어 있다. 아무도 튀김 얘기를 속삭이지 않는다. 교실이 너무 조용하다.
> mod-2 soc-1

[17.0]
next: 18.0
character: Sohib
name: Sohib | Sohib | 소희
bg: School_Gate
bgm: 7
id: Sabtu pagi, lapak pertama! Lima puluh bungkus nasi goreng. Kalau habis, Bapak bisa beli kompor baru. Kalau nggak habis... kita makan lima puluh bungkus, sis.
en: Saturday morning, first stall! Fifty portions of fried rice. If they sell out, Dad can buy a new stove. If they don't... we eat fifty portions, sis.
ko: 토요일 아침, 첫 노점! 볶음밥 쉰 개. 다 팔리면 아빠가 새 가스레인지를 살 수 있어. 안 팔리면... 우리가 쉰 개 먹는 거야.
> mon+2 kes-3 soc+2 aka-2
  id: Jaga lapak dua hari penuh
  en: Run the stall both days, all day
  ko: 이틀 내내 노점을 지킨다
> kes-2 aka+1 soc+1 mod-1
  id: Bantu pagi, belajar sore
  en: Help in the mornings, study in the afternoons
  ko: 오전엔 돕고 오후엔 공부한다

[17.1]
next: 18.0
character: Sohib
name: Sohib | Sohib | 소희
bg: Home
bgm: 10
id: Kamu mengetuk pintu rumah Sohib. Matanya bengkak. "Lo dateng juga, sis." Kalian duduk di teras tanpa banyak bicara, sampai ibunya membawakan teh.
en: You knock on Sohib's door. Her eyes are swollen. "You came, sis." You sit on the porch without saying much, until her mum brings out tea.
ko: 소희네 집 문을 두드린다. 눈이 퉁퉁 부어 있다. "왔구나." 둘은 별말 없이 현관 앞에 앉아 있다. 소희 엄마가 차를 내올 때까지.
> soc+1 mod-1

[18.0]
character: Sohib
name: Sohib | Sohib | 소희
bg: Street
bgm: 8
id: Warung Bapak buka lagi! Kecil, kompornya baru satu, tapi buka. Satu kelas patungan. Dan Bapak bilang gue tetap sekolah. Titik. Pakai tanda seru malah.
en: Dad's stall is open again! Small, only one new stove, but open. The whole class chipped in. And Dad says I'm staying in school. Full stop. Exclamation mark, actually.
ko: 아빠 가게 다시 열었어! 작고, 새 가스레인지도 하나뿐이지만, 열었어. 반 애들이 다 같이 돈을 모아 줬어. 그리고 아빠가 나 학교 계속 다니래. 끝. 아니, 느낌표.
> mon-2 mod+3 soc+1
  id: Jadi pelanggan pertama
  en: Be the first customer
  ko: 첫 손님이 된다
> aka+2 soc+1 mod-2
  id: Kejar pelajaran yang ia lewatkan, berdua
  en: Catch up on the lessons she missed, together
  ko: 소희가 놓친 수업을 같이 따라잡는다

---

[19.0]
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 6
id: Ibu dengar soal warung temanmu. Ibu masak rendang satu panci untuk keluarganya. Antarkan, ya. Jangan dicicipi di jalan.
en: I heard about your friend's stall. I've cooked a whole pot of rendang for her family. Take it over. No tasting on the way.
ko: 친구네 가게 얘기 들었어. 그 가족 드리려고 른당 한 냄비 끓였어. 가져다드려. 가는 길에 맛보지 말고.
> soc+2 kes-1 mod+1 aka-1
  id: Antar bersama Ibu dan mengobrol lama
  en: Take it over with Mom and stay to chat
  ko: 엄마랑 같이 가서 오래 이야기한다
> aka+2 mod-2 soc-2
  id: Antar cepat, lalu pulang belajar
  en: Drop it off quickly, then study
  ko: 얼른 전해 드리고 와서 공부한다

[20.0]
bg: Bedroom
bgm: 6
id: Tengah malam. Besok ulangan geografi: lempeng tektonik. Lempengnya bergerak beberapa sentimeter per tahun. Kelopak matamu lebih cepat.
en: Midnight. Tomorrow is the geography test: tectonic plates. The plates move a few centimetres a year. Your eyelids are faster.
ko: 자정. 내일은 지리 시험, 판 구조론이다. 판은 일 년에 몇 센티미터 움직인다. 네 눈꺼풀은 그보다 빠르다.
> kes+3 aka-2
  id: Tidur. Lempengnya tidak ke mana-mana
  en: Sleep. The plates aren't going anywhere
  ko: 잔다. 판은 어디 안 간다
> aka+3 kes-3 mod-3 soc-2
  id: Gambar peta lempeng sampai hafal
  en: Draw the plate map until you know it by heart
  ko: 외울 때까지 판 지도를 그린다

[21.0]
bg: Schoolyard
bgm: 11
id: Lomba tarik tambang antarkelas. XI-2 melawan XII-1. Lawan kalian rata-rata lebih tinggi sekepala. Sohib sudah mengoleskan balsem di telapak tangan semua orang.
en: The inter-class tug of war. XI-2 against XII-1. The other side is a head taller on average. Sohib has rubbed balm on everyone's palms.
ko: 반 대항 줄다리기. 2학년 2반 대 3학년 1반. 상대 팀은 평균 머리 하나만큼 크다. 소희는 벌써 모두의 손바닥에 멘톨 연고를 발라 줬다.
> kes-2 soc+2 mod+3 aka-1
  id: Tarik sekuat tenaga
  en: Pull with all your might
  ko: 있는 힘껏 당긴다
> aka+1 soc-2 mod-2
  id: Jadi pencatat skor sambil membaca
  en: Keep score while you read
  ko: 점수를 기록하면서 책을 본다

[22.0]
character: Sohib
name: Sohib | Sohib | 소희
bg: Canteen
bgm: 7
id: Menu baru warung Bapak: nasi goreng rendang, resep rahasia keluarga. Lo kelinci percobaan pertama. Eh, maksud gue, tamu kehormatan.
en: A new dish for Dad's stall: rendang fried rice, secret family recipe. You're the first guinea pig. I mean, guest of honour.
ko: 아빠 가게 신메뉴: 우리 집 비밀 레시피 른당 볶음밥. 네가 첫 번째 실험 대상이야. 아니, 귀빈이야.
> mod+3 soc+1 kes+2 aka-1
  id: Cicipi dan beri nilai sepuluh
  en: Taste it and give it ten out of ten
  ko: 맛보고 10점 만점에 10점을 준다
> aka+2 mod-2 soc-2
  id: "Bungkus saja, aku ke perpustakaan."
  en: "Wrap it up, I'm off to the library."
  ko: "포장해 줘, 나 도서관 가야 해."

[23.0]
bg: Street
bgm: 10
id: Ponselmu jatuh dari saku di tangga. Layarnya retak seperti peta lempeng tektonik. Pelajaran geografi ada di mana-mana.
en: Your phone falls out of your pocket on the stairs. The screen cracks like a map of tectonic plates. Geography, everywhere you look.
ko: 계단에서 휴대폰이 주머니에서 떨어졌다. 화면이 판 구조 지도처럼 금이 갔다. 눈 닿는 곳마다 지리 수업이다.
> mon-5 mod+2
  id: Langsung ganti layarnya
  en: Get the screen replaced right away
  ko: 바로 액정을 간다
> aka+1 mod-2 soc-2
  id: Tempel selotip, lebih sedikit main ponsel
  en: Tape it up and use the phone less
  ko: 테이프를 붙이고 휴대폰을 덜 쓴다

---

[24.0]
next: 25.0
character: Agnes
face: Normal
bg: Cafe
bgm: 9
id: Ada katering pernikahan yang butuh pelayan besok malam. Bayarannya dua kali lipat. Tapi... lusa kita ujian. Aku ambil. Kamu?
en: A wedding caterer needs waiting staff tomorrow night. Double pay. But... the exam is the day after. I'm taking it. You?
ko: 결혼식 케이터링에서 내일 밤에 서빙할 사람을 구해. 보수가 두 배야. 근데... 모레가 시험이잖아. 난 할 거야. 너는?
> mon+6 kes-3 aka-3
  id: Ambil pekerjaannya
  en: Take the job
  ko: 일을 한다
> aka+2 mod-3 soc-2
  id: "Aku belajar saja. Semangat, Agnes."
  en: "I'll study. Good luck, Agnes."
  ko: "난 공부할게. 힘내, 순덕아."

[25.0]
next: 26.0
character: Guru
name: Bu Guru | Teacher | 선생님
face: Normal
bg: Classroom
bgm: 9
id: Ujian semester lusa. Untuk yang masih menulis "Borobudur dibangun tahun 2010" di laporan: Ibu akan menganggap itu lelucon. Tolong bilang itu lelucon.
en: The semester exam is the day after tomorrow. To whoever wrote "Borobudur was built in 2010" in their report: I'm treating it as a joke. Please tell me it was a joke.
ko: 학기말 시험이 모레다. 보고서에 '보로부두르는 2010년에 지어졌다'라고 쓴 사람: 농담으로 받아들이겠다. 제발 농담이었다고 해 줘.
> mod+3 aka-3
  id: Tertawa dan menyerah pada nasib
  en: Laugh and leave it to fate
  ko: 웃고 운명에 맡긴다
> aka+3 mod-4 kes-2 soc-2
  id: Ulang semua catatan karyawisata dan pelajaran
  en: Go over every trip note and lesson
  ko: 수학여행 노트와 수업 내용을 전부 복습한다

[26.0]
next: 27.0
character: Sohib
name: Sohib | Sohib | 소희
bg: Street
bgm: 6
id: Belajar di warung, yuk. Kata Bapak, kita boleh duduk sampai tutup. Es teh gratis. Katanya itu "biaya konsultasi" buat yang nyelamatin warungnya.
en: Let's study at the stall. Dad says we can sit there until closing. Free iced tea. He calls it a "consulting fee" for the people who saved his stall.
ko: 가게에서 공부하자. 아빠가 문 닫을 때까지 앉아 있어도 된대. 아이스티는 공짜. 가게를 살려 준 사람들한테 주는 '자문료'래.
> aka+1 soc+2 kes-2 mon-1
  id: Belajar di warung sampai tutup
  en: Study at the stall until closing
  ko: 가게 문 닫을 때까지 공부한다
> aka+2 mod-3 soc-2
  id: Belajar sendiri di rumah
  en: Study alone at home
  ko: 집에서 혼자 공부한다

[27.0]
bg: Home
bgm: 6
id: Pagi ujian. Di meja ada sebungkus nasi goreng dari warung Bapak Sohib. Di tutupnya tertulis: "Untuk konco Sohib. Gratis seumur hidup."
en: Exam morning. On the table is a packet of fried rice from Sohib's dad's stall. The lid says: "For Sohib's pal. Free for life."
ko: 시험 날 아침. 식탁 위에 소희 아빠 가게에서 보낸 볶음밥 한 봉지가 있다. 뚜껑에 이렇게 쓰여 있다. "소희 친구에게. 평생 무료."
>
