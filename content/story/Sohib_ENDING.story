# Sohib's ending (female route): no love interest, but Interest 7 or more with the best
# friend, who turned out to be the one who mattered most.
#
#   day 1  the night before graduation: Sohib's gown emergency in the chat
#   day 2  graduation day: Mom's extra egg, the sunglasses, the principal and the teacher on
#          Sohib, the noodle stall and "the best pal I've ever had" (the lunch of semester 1
#          when Sohib_1 was earned), the walk home (CG Ending)
#
# The answers change a reply, never a stat: an ending has no game over.

[1.0]
next: 1.1
bg: Bedroom
bgm: 7
id: Malam sebelum kelulusan, pukul 23.52. Ponselmu bergetar. Siapa lagi kalau bukan Sohib.
en: The night before graduation, 23.52. Your phone buzzes. Who else but Sohib.
ko: 졸업식 전날 밤 11시 52분. 휴대폰이 울린다. 소희 말고 누구겠어.
>

[1.1]
next: 1.2|1.3
character: Sohib
name: Sohib | Sohib | 소희
bg: Chat_-_Chatroom
bgm: 7
id: Sohib: "Sis. Darurat. Gue coba toga, kepanjangan. Gue kayak tenda hajatan berjalan. Udah kesandung dua kali. Di kamar sendiri."
en: Sohib: "Sis. Emergency. I tried on my gown and it's too long. I look like a walking wedding tent. I've tripped twice already. In my own room."
ko: 소희: "야. 비상. 가운 입어 봤는데 너무 길어. 걸어 다니는 잔치 천막 같아. 벌써 두 번 넘어졌어. 내 방에서."
>
  id: "Kirim fotonya."
  en: "Send a photo."
  ko: "사진 보내 봐."
>
  id: "Pakai sepatu hak, biar pas."
  en: "Wear heels, it'll fit."
  ko: "굽 있는 신발 신어. 그럼 맞아."

[1.2]
next: 1.4
character: Sohib
name: Sohib | Sohib | 소희
bg: Chat_-_Chatroom
bgm: 7
id: Sohib: (foto buram toga yang berdiri sendiri di tengah kamar) "Itu gue di dalamnya, sis. Percaya aja."
en: Sohib: (a blurry photo of a gown apparently standing on its own in the middle of a room) "I'm in there, sis. Just trust me."
ko: 소희: (방 한가운데에 가운만 혼자 서 있는 듯한 흐릿한 사진) "그 안에 나 있어. 그냥 믿어."
>

[1.3]
next: 1.4
character: Sohib
name: Sohib | Sohib | 소희
bg: Chat_-_Chatroom
bgm: 7
id: Sohib: "Hak tujuh senti. Sekarang pas. Masalah baru: gue nggak bisa jalan. Masalah lama: gue emang nggak bisa jalan anggun."
en: Sohib: "Seven-centimetre heels. It fits now. New problem: I can't walk. Old problem: I never could walk gracefully."
ko: 소희: "7센티 굽. 이제 딱 맞아. 새 문제: 못 걷겠어. 옛날 문제: 원래 우아하게 못 걸었어."
>

[1.4]
next: 2.00
character: Sohib
name: Sohib | Sohib | 소희
bg: Chat_-_Chatroom
bgm: 6
id: Sohib: "Eh iya. Besok habis upacara, mie ayam. Gue traktir. Beneran. Celengan ayam gue udah gue pecahin. Dia berkorban demi lo."
en: Sohib: "Oh, and. Tomorrow after the ceremony, chicken noodles. My treat. Really. I've broken open my piggy bank. It died for you."
ko: 소희: "아 맞다. 내일 졸업식 끝나고 닭국수. 내가 쏜다. 진짜로. 닭 모양 저금통 깼어. 너를 위해 희생했다."
>

# Day 2 is graduation day. Its ids carry two digits (2.00 ... 2.11) so that 2.1 and 2.10 are
# not the same event.

[2.00]
next: 2.01
character: Ibu
name: Ibu | Mom | 엄마
face: Happy
bg: Home
bgm: 6
id: Nasi goreng kelulusan, telur dua. Yang ketiga Ibu bungkus untuk Sohib. Anak itu tiap datang selalu bilang "cuma mampir", lalu nambah dua kali.
en: Graduation fried rice, two eggs. I've packed a third one for Sohib. Every time she visits she says "just popping in", then has seconds twice.
ko: 졸업 기념 볶음밥, 계란 두 개. 세 번째는 소희 주려고 싸 뒀어. 그 애는 올 때마다 "잠깐 들렀어요" 하고는 밥을 두 번 더 먹잖니.
>
  id: "Makasih, Bu. Dia pasti terharu."
  en: "Thanks, Mom. She'll be so moved."
  ko: "고마워요, 엄마. 걔 감동받을 거예요."
>
  id: "Bungkus dua, Bu. Ini Sohib."
  en: "Make it two, Mom. It's Sohib."
  ko: "두 개 싸 주세요. 소희잖아요."

[2.01]
next: 2.02
bg: School_Gate
bgm: 7
id: Sohib tiba dengan toga kepanjangan, hak tujuh senti, dan kacamata hitam, pukul tujuh pagi. "Biar dramatis, sis. Dan karena maskaraku udah luntur di angkot."
en: Sohib arrives in a gown too long for her, seven-centimetre heels and sunglasses, at seven in the morning. "For the drama, sis. And because my mascara already ran on the minibus."
ko: 소희가 긴 가운에 7센티 굽, 선글라스까지 끼고 아침 7시에 나타난다. "극적인 연출이지. 그리고 앙꼿(마을 승합차)에서 벌써 마스카라가 번졌거든."
>

[2.02]
next: 2.03
character: Kepsek
name: Bu Kepala Sekolah | Principal | 교장 선생님
face: Happy
bg: Schoolyard
bgm: 6
id: ...Sohib. Yang tiga tahun menjanjikan gorengan gratis tiap Jumat dan, Ibu dengar, menepatinya dua kali. Dua kali itu lebih banyak dari janji kebanyakan politisi.
en: ...Sohib. Who for three years promised free fritters every Friday and, I hear, delivered twice. Twice is more than most politicians manage.
ko: ...정소희 학생. 3년 내내 매주 금요일 공짜 튀김을 약속했고, 듣자 하니 두 번은 지켰다고요. 두 번이면 웬만한 정치인보다 낫습니다.
>

[2.03]
next: 2.04
character: Sohib
name: Sohib | Sohib | 소희
bg: Schoolyard
bgm: 7
id: (berbisik) Sis, beliau ingat janji kampanye gue. Gue tokoh sejarah. ...Dua kali itu banyak, kan? Bilang banyak.
en: (whispering) Sis, she remembers my campaign promise. I'm a historical figure. ...Twice is a lot, right? Say it's a lot.
ko: (속삭이며) 야, 교장 선생님이 내 공약을 기억하셔. 나 역사적 인물이야. ...두 번이면 많은 거지? 많다고 해 줘.
>
  id: "Banyak. Sangat banyak."
  en: "A lot. So many."
  ko: "많아. 엄청 많아."
>
  id: "Yang kedua itu gorengan sisa kemarin."
  en: "The second batch was yesterday's leftovers."
  ko: "두 번째는 전날 남은 거였잖아."

[2.04]
next: 2.05
character: Guru
name: Bu Guru | Teacher | 선생님
face: Happy
bg: Schoolyard
bgm: 7
id: Sohib. Tiga tahun Ibu pura-pura tidak lihat PR dengan dua warna pulpen yang beredar di kelas ini. Selamat. Mulai sekarang kamu urusan orang lain.
en: Sohib. For three years I pretended not to see the homework in two pen colours going round this class. Congratulations. From now on you're someone else's problem.
ko: 소희야. 3년 동안 이 반에 돌던 두 가지 색 펜 숙제, 선생님은 못 본 척했다. 졸업 축하한다. 이제부터 넌 다른 사람 담당이야.
>

[2.05]
next: 2.06
bg: Street
bgm: 6
id: Warung mie ayam dekat gerbang. Sohib melepas hak tingginya di bawah meja dan memesan dua porsi jumbo. Ia membayar dengan uang receh dari celengan. Penjualnya menghitung selama lima menit.
en: The noodle stall by the gate. Sohib kicks off her heels under the table and orders two jumbo portions. She pays in piggy-bank coins. The seller counts for five minutes.
ko: 교문 옆 닭국수 집. 소희가 테이블 밑에서 구두를 벗어 던지고 곱빼기 두 그릇을 시킨다. 닭 저금통에서 나온 동전으로 계산한다. 사장님이 5분 동안 센다.
>

[2.06]
multibranch
require:
next: 2.07
character: Sohib
name: Sohib | Sohib | 소희
bg: Street
bgm: 8
id: Tiga tahun, sis. Ratusan mangkuk mie, semua PR yang gue tanyain, tiap kali lo balas "lo udah tidur?" gue tengah malam. Gue nggak jago ngomong.
en: Three years, sis. Hundreds of noodle bowls, all the homework I asked you about, every time you answered my "you awake?" at midnight. I'm no good with words.
ko: 3년이야. 닭국수 수백 그릇, 내가 물어본 숙제 전부, 한밤중에 "자?" 하면 꼬박꼬박 답해 준 거. 난 말을 잘 못해.
>

[2.06]
multibranch
require: Sohib_1_99
next: 2.07
character: Sohib
name: Sohib | Sohib | 소희
bg: Street
bgm: 8
id: Tiga tahun, sis. Ratusan mangkuk mie. Dan satu bekal di minggu kedua, waktu perut gue bunyi kayak motor rusak dan lo kasih setengah. Gue nggak pernah lupa. Gue nggak jago ngomong.
en: Three years, sis. Hundreds of noodle bowls. And one lunch in week two, when my stomach sounded like a broken motorbike and you gave me half. I never forgot. I'm no good with words.
ko: 3년이야. 닭국수 수백 그릇. 그리고 2주째에 내 배에서 고장 난 오토바이 소리가 날 때 네가 반 나눠 준 도시락. 한 번도 안 잊었어. 난 말을 잘 못해.
>

[2.07]
next: 2.08|2.09
character: Sohib
name: Sohib | Sohib | 소희
bg: Street
bgm: 8
id: Tapi lo konco terbaik yang pernah gue punya. Bukan teman terbaik. KONCO terbaik. Itu lebih tinggi. Gue udah cek.
en: But you're the best pal I've ever had. Not best friend. Best PAL. That's higher. I checked.
ko: 그래도 넌 내 인생 최고의 친구야. 그냥 친구 말고, 찐친. 그게 더 높은 거야. 내가 알아봤어.
>
  id: Peluk Sohib
  en: Hug Sohib
  ko: 소희를 안아 준다
>
  id: "Lepas dulu kacamatamu."
  en: "Take the sunglasses off first."
  ko: "선글라스부터 벗어."

[2.08]
next: 2.10
bg: Street
bgm: 8
id: Kamu memeluknya. Kacamata hitamnya jatuh ke mangkuk mie. Ia memungutnya, memakainya lagi, dan diam saja, karena suaranya mendadak hilang. Penjualnya memberi kalian dua kerupuk gratis.
en: You hug her. Her sunglasses fall into the noodles. She fishes them out, puts them back on and says nothing, because her voice has stopped working. The seller gives you two free crackers.
ko: 네가 소희를 안아 준다. 선글라스가 국수 그릇에 빠진다. 소희는 그걸 건져서 다시 쓰고 아무 말도 안 한다. 목소리가 안 나와서다. 사장님이 끄루뿍 두 장을 서비스로 준다.
>

[2.09]
next: 2.10
character: Sohib
name: Sohib | Sohib | 소희
bg: Street
bgm: 7
id: Ogah. Kalau gue lepas, lo bakal lihat maskara gue luntur lagi. ...Ya udah. Gue nangis. Puas? Makan mie lo.
en: No way. If I take them off, you'll see my mascara running again. ...Fine. I'm crying. Happy? Eat your noodles.
ko: 싫어. 벗으면 마스카라 또 번진 거 보이잖아. ...그래. 운다. 됐냐? 국수나 먹어.
>

[2.10]
next: 2.11
character: Sohib
name: Sohib | Sohib | 소희
bg: Street
bgm: 6
id: Beda kampus, sis, tapi satu kota. Mie ayam tiap Rabu. Tiap minggu. Kalau lo bolos sekali, mangkuk lo gue makan. Itu ancaman sekaligus janji.
en: Different universities, sis, but the same city. Chicken noodles every Wednesday. Every week. Miss one and I eat your bowl. That's a threat and a promise.
ko: 대학은 달라도 같은 도시야. 매주 수요일은 닭국수. 매주. 한 번이라도 빠지면 네 그릇은 내가 먹는다. 협박이자 약속이야.
>

[2.11]
bg: Park
bgm: 8
cg: Ending
id: Kalian pulang lewat taman, Sohib bertelanjang kaki, hak tinggi di tangan. Ada cinta yang datang sebagai sahabat. Tiga tahun di [namasekolah] berakhir di sini. Mie hari Rabu baru dimulai.
en: You walk home through the park, Sohib barefoot, heels in hand. Some love comes as a best friend. Three years at [namasekolah] end here. Wednesday noodles have only just begun.
ko: 둘은 공원을 지나 집으로 걷는다. 소희는 맨발로 구두를 손에 들었다. 어떤 사랑은 친구의 모습으로 온다. [namasekolah]에서의 3년은 여기서 끝난다. 수요일 닭국수는 이제 시작이다.
>
