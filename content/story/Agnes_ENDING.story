# Agnes's ending: the run ends with Agnes as the love interest. It plays for both routes, so
# the best friend does not speak in it and nothing in it says who the player is.
#
#   day 1  the day before graduation: Agnes with paint on her hands and a secret
#   day 2  graduation day: the ceremony, then at night the empty shop that will be her cafe,
#          the first seat, the cake for customer number one (CG Ending)
#
# The answers change a reply, never a stat: an ending has no game over.

[1.0]
next: 1.1
bg: Street
bgm: 6
id: Sehari sebelum kelulusan. Agnes sibuk sekali: sekotak perkakas, meteran, dan cat biru di jari-jarinya. Saat kamu bertanya, ia bilang "Rahasia" dan memberimu kue kering supaya kamu berhenti bertanya.
en: The day before graduation. Agnes is strangely busy: a toolbox, a tape measure, blue paint on her fingers. When you ask, she says "Secret," and hands you a cookie so you'll stop asking.
ko: 졸업식 전날. 순덕이가 유난히 바쁘다. 공구함, 줄자, 손가락에 묻은 파란 페인트. 무슨 일이냐고 묻자 "비밀"이라며 그만 물어보라고 쿠키를 하나 건넨다.
>

[1.1]
next: 1.2|1.3
character: Agnes
face: Blush
bg: Street
bgm: 7
id: Jangan lihat tanganku. Ini... tepung. Tepung biru. Resep baru. Besok malam setelah upacara, kosongkan jadwalmu, ya. Dan datang dengan perut lapar.
en: Don't look at my hands. It's... flour. Blue flour. A new recipe. Tomorrow night after the ceremony, keep your evening free. And come hungry.
ko: 내 손 보지 마. 이건... 밀가루야. 파란 밀가루. 새 레시피. 내일 졸업식 끝나고 저녁 비워 둬. 그리고 배고픈 상태로 와.
>
  id: "Kamu merencanakan apa?"
  en: "What are you planning?"
  ko: "무슨 꿍꿍이야?"
>
  id: "Untuk masakanmu, aku selalu lapar."
  en: "For your cooking, I'm always hungry."
  ko: "네 요리라면 난 언제나 배고파."

[1.2]
next: 1.4
character: Agnes
face: Happy
bg: Street
bgm: 7
id: Kalau kuberi tahu, bukan kejutan lagi. Aku jago simpan rahasia, lho. Ingat kafe dan dua ratus gelas itu? Tidak ada yang tahu sampai kamu.
en: If I tell you, it isn't a surprise. I'm good at secrets, you know. Remember the cafe and the two hundred glasses? Nobody knew until you.
ko: 말해 주면 깜짝 선물이 아니잖아. 나 비밀 잘 지켜. 카페랑 컵 이백 개 기억나? 너 말고는 아무도 몰랐어.
>

[1.3]
next: 1.4
character: Agnes
face: Happy
bg: Street
bgm: 8
id: Bagus. Itu jawaban yang benar. Kamu sudah jadi jawaban yang benar sejak mencuci dua ratus gelas demi sepotong kue sisa.
en: Good. That's the right answer. You've been the right answer ever since you washed two hundred glasses for one piece of leftover cake.
ko: 좋아. 정답이야. 남은 케이크 한 조각 때문에 컵 이백 개를 씻어 준 그날부터 넌 늘 정답이었어.
>

[1.4]
next: 2.00
bg: Bedroom
bgm: 6
id: Malamnya ia mengirim foto sebuah kue: "Percobaan ketujuh. Nomor satu sampai enam tidak selamat." Kamu tertidur sambil bertanya-tanya, kue itu untuk siapa.
en: That night she sends a photo of a cake: "Attempt number seven. Numbers one to six did not survive." You fall asleep wondering who the cake is for.
ko: 그날 밤 순덕이가 케이크 사진을 보낸다. "일곱 번째 시도. 1번부터 6번은 살아남지 못했음." 너는 그 케이크가 누구를 위한 건지 궁금해하며 잠든다.
>

# Day 2 is graduation day. Its ids carry two digits (2.00 ... 2.12) so that 2.1 and 2.10 are
# not the same event.

[2.00]
next: 2.01
bg: Schoolyard
bgm: 6
id: Hari kelulusan. Sepanjang upacara, Agnes terus memeriksa tasnya, seolah ada makhluk hidup di dalamnya. (Isinya kue.)
en: Graduation day. All through the ceremony, Agnes keeps checking her bag, as if something alive is inside. (It's a cake.)
ko: 졸업식 날. 식이 진행되는 내내 순덕이는 가방 안에 살아 있는 거라도 든 것처럼 자꾸 들여다본다. (케이크가 들어 있다.)
>

[2.01]
next: 2.02
character: Kepsek
name: Bu Kepala Sekolah | Principal | 교장 선생님
face: Happy
bg: Schoolyard
bgm: 6
id: ...dan penghargaan khusus untuk siswi yang tiga tahun bekerja di kafe, nilainya tetap bagus, dan berjualan kue di setiap acara sekolah. Agnes, kantin akan merindukanmu. Terus terang, Ibu juga.
en: ...and a special mention for a student who worked at a cafe for three years, kept her grades up and sold cookies at every school event. Agnes, the canteen will miss you. Frankly, so will I.
ko: ...그리고 3년 동안 카페 일을 하면서도 성적을 지키고, 학교 행사마다 쿠키를 판 학생에게 특별한 박수를. 순덕 학생, 매점이 많이 그리워할 거예요. 솔직히 저도요.
>

[2.02]
next: 2.03
character: Agnes
face: Blush
bg: Schoolyard
bgm: 7
id: (berbisik) Beliau melebih-lebihkan. Aku cuma jualan kue di... setiap acara sekolah. Oke, beliau benar.
en: (whispering) She's exaggerating. I only sold cookies at... every school event. Okay, she's right.
ko: (속삭이며) 과장이셔. 난 쿠키를 그냥... 학교 행사 때마다 팔았을 뿐인데. 그래, 맞는 말씀이네.
>
  id: "Aku pelanggan setiamu."
  en: "I was your most loyal customer."
  ko: "내가 제일 단골이었지."
>
  id: "Kantin memang akan sepi tanpamu."
  en: "The canteen really will be quiet without you."
  ko: "너 없으면 매점 진짜 썰렁하겠다."

[2.03]
next: 2.04
bg: Street
bgm: 8
id: Malam setelah kelulusan, Agnes mengajakmu menyusuri deretan ruko yang sudah tutup, ke sebuah toko kecil berjendela kertas. Di kacanya tertulis: "Segera dibuka."
en: The night after graduation, Agnes leads you down a row of closed shops to a small shopfront with paper over its windows. On the glass: "Opening soon."
ko: 졸업식 날 밤, 순덕이가 문 닫은 상가들 사이로 너를 데려간다. 창문을 종이로 가린 작은 가게 앞. 유리에 "곧 오픈"이라고 적혀 있다.
>

[2.04]
next: 2.05
bg: Cafe
bgm: 8
id: Di dalam: dinding setengah dicat biru, kursi-kursi masih ditumpuk, meja kasir dari papan kayu. Baunya cat dan kue. Hanya satu kursi yang sudah diturunkan, di meja dekat jendela.
en: Inside: walls half painted blue, chairs still stacked, a counter made of planks. It smells of paint and cake. Only one chair has been taken down, at the table by the window.
ko: 안에는 반쯤 파랗게 칠한 벽, 아직 쌓여 있는 의자들, 널빤지로 만든 계산대. 페인트와 케이크 냄새가 난다. 창가 테이블에 의자 하나만 내려져 있다.
>

[2.05]
next: 2.06
character: Agnes
face: Happy
bg: Cafe
bgm: 8
id: Uang kuliahku sudah aman. Sisa tabungan dan uang tip tiga tahun cukup untuk sewa setahun. Buka akhir pekan saja, sambil kuliah. Kecil. Tapi punyaku.
en: My university fees are safe. What's left of my savings, plus three years of tips, pays the rent for a year. Weekends only, while I study. Small. But mine.
ko: 대학 등록금은 해결됐어. 남은 저금이랑 3년 동안 모은 팁으로 1년 치 월세가 돼. 학교 다니면서 주말에만 열 거야. 작아. 그래도 내 거야.
>

[2.06]
next: 2.07|2.08
character: Agnes
face: Blush
bg: Cafe
bgm: 8
id: Ingat surat di kotak bekal? "Kursi pertama untukmu." Aku serius. Itu kursi pertamanya. Belum ada yang pernah duduk di situ. Tukang catnya pun kularang.
en: Remember the note in the lunch box? "The first seat is yours." I meant it. That's the first seat. Nobody has sat on it yet. I wouldn't even let the painter.
ko: 도시락 속 쪽지 기억나? "첫 번째 자리는 네 거야." 진심이었어. 저게 첫 번째 자리야. 아직 아무도 안 앉았어. 페인트칠하는 아저씨도 못 앉게 했어.
>
  id: Duduk di kursi pertama
  en: Sit in the first seat
  ko: 첫 번째 자리에 앉는다
>
  id: "Nama kafenya apa?"
  en: "What will the cafe be called?"
  ko: "카페 이름은 뭐야?"

[2.07]
next: 2.09
bg: Cafe
bgm: 8
id: Kamu duduk. Kursinya goyang. Agnes terkesiap, berlutut, dan mengganjal kakinya dengan struk yang dilipat, tanpa sepatah kata. "Sekarang sempurna," katanya. Memang.
en: You sit. The chair wobbles. Agnes gasps, kneels and fixes the leg with a folded receipt, without a word. "Perfect now," she says. It is.
ko: 네가 앉자 의자가 삐걱 흔들린다. 순덕이가 헉 하더니 무릎을 꿇고, 말없이 접은 영수증을 다리 밑에 끼운다. "이제 완벽해." 정말 그렇다.
>

[2.08]
next: 2.09
character: Agnes
face: Happy
bg: Cafe
bgm: 7
id: Belum kuputuskan. "Kafe Senja 2" kedengarannya seperti film lanjutan. "Dapur Agnes" seperti acara TV. Kamu bantu pilih, ya. Dari kursi pertama. (Ia mendudukkanmu di sana.)
en: I haven't decided. "Cafe Senja 2" sounds like a sequel. "Agnes's Kitchen" sounds like a TV show. You help me choose. From the first seat. (She sits you down in it.)
ko: 아직 못 정했어. "카페 슨자 2"는 무슨 속편 같고, "순덕이네 부엌"은 TV 프로그램 같아. 네가 골라 줘. 첫 번째 자리에서. (순덕이가 너를 그 자리에 앉힌다.)
>

[2.09]
next: 2.10
bg: Cafe
bgm: 8
id: Agnes mengeluarkan kue dari tasnya, agak miring setelah seharian ikut upacara. Di atasnya, tulisan krim: "Pelanggan No. 1."
en: Agnes takes the cake out of her bag, a little lopsided after a whole ceremony. On top, in icing: "Customer No. 1."
ko: 순덕이가 가방에서 케이크를 꺼낸다. 졸업식 내내 들고 다녀서 살짝 기울었다. 위에는 크림으로 "손님 1호"라고 쓰여 있다.
>

[2.10]
next: 2.11
character: Agnes
face: Happy
bg: Cafe
bgm: 7
id: Pelanggan pertama, pesanan pertama. Gratis. Semua pesananmu gratis, selamanya. Jangan bilang akuntanku. Akuntannya aku.
en: First customer, first order. On the house. Every order of yours is on the house, forever. Don't tell my accountant. I'm my accountant.
ko: 첫 손님, 첫 주문. 서비스야. 네 주문은 앞으로 평생 다 서비스야. 회계 담당한테는 비밀. 회계 담당은 나지만.
>
  id: "Aku bayar pakai cuci piring."
  en: "I'll pay in dishwashing."
  ko: "설거지로 갚을게."
>
  id: "Kalau begitu aku datang tiap hari."
  en: "Then I'll come every day."
  ko: "그럼 매일 올게."

[2.11]
next: 2.12
character: Agnes
face: Blush
bg: Cafe
bgm: 8
id: Boleh. Tiap hari boleh. Kamu tahu aku tidak pandai bicara. Jadi aku memasak. Kue ini artinya... ya. Kamu tahu artinya.
en: Yes. Every day is fine. You know I'm not good with words. So I cook. This cake means... well. You know what it means.
ko: 좋아. 매일 와도 돼. 나 말 잘 못하는 거 알지? 그래서 요리를 해. 이 케이크의 뜻은... 음. 너도 알잖아.
>

[2.12]
bg: Cafe
bgm: 8
cg: Ending
id: Malam kelulusan, di kafe yang belum ada, di satu-satunya meja yang penting. Tiga tahun di [namasekolah] berakhir di sini. Kafe Agnes, dan kalian berdua, baru saja dimulai.
en: Graduation night, in a cafe that doesn't exist yet, at the only table that matters. Three years at [namasekolah] end here. Agnes's cafe, and the two of you, have only just begun.
ko: 졸업식 날 밤, 아직 존재하지 않는 카페의 단 하나뿐인 소중한 테이블. [namasekolah]에서의 3년은 여기서 끝난다. 순덕이의 카페도, 너희 둘도, 이제 막 시작됐다.
>
