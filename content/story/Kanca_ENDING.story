# Kanca's ending: the male route's best friend turned out to be the one who mattered most.
# Short for now; OUTLINE.md has the plan.

[1.0]
next: 1.1
bg: Schoolyard
bgm: 6
id: Hari kelulusan. Kanca datang dengan toga kebesaran dan kacamata hitam, entah kenapa. "Biar dramatis, bro."
en: Graduation day. Kanca turns up in a gown two sizes too big and sunglasses, for some reason. "For the drama, bro."
ko: 졸업식 날. 상도가 두 치수나 큰 가운에 선글라스까지 끼고 나타났다. 이유는 모르겠다. "극적인 연출이지."
>

[1.1]
next: 2.0
character: Sohib
name: Kanca
bg: Schoolyard
bgm: 8
id: Tiga tahun, ratusan mie ayam, satu bekal yang lo bagi waktu gue kelaparan. Gue nggak jago ngomong, bro. Tapi lo konco terbaik yang pernah gue punya.
en: Three years, hundreds of noodle bowls, one lunch you shared when I was starving. I'm no good with words, bro. But you're the best pal I've ever had.
ko: 3년, 닭국수 수백 그릇, 그리고 내가 굶고 있을 때 네가 나눠 준 도시락 하나. 난 말을 잘 못해. 그래도 넌 내 인생 최고의 친구야.
> mod+2 soc+2
  id: Peluk Kanca
  en: Hug Kanca
  ko: 상도를 안아 준다
> mod+1
  id: "Traktir mie ayam dulu, baru aku terharu."
  en: "Buy me noodles first, then I'll get emotional."
  ko: "닭국수부터 사. 감동은 그다음이야."

[2.0]
bg: Park
bgm: 8
cg: Ending
id: Kalian berjalan pulang lewat taman seperti ribuan sore sebelumnya. Ada cinta yang datang sebagai sahabat. Yang ini tidak akan pergi.
en: You walk home through the park like a thousand afternoons before. Some love arrives as friendship. This one isn't going anywhere.
ko: 수천 번의 오후처럼 너희는 공원을 지나 집으로 걷는다. 어떤 사랑은 우정의 모습으로 온다. 이 우정은 어디에도 가지 않을 것이다.
>
